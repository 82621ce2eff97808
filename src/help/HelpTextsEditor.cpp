// Page 1 of the help window, per language block: the editor's lists, its row
// buttons, drag reordering, the table widths and selecting and sorting. The
// introduction, the drag-reorder text and the selection text up to its last
// sentence are our own wording; every other piece is fixed as it stands,
// odd wording included.
#include "help/HelpPageTexts.h"

namespace HelpPageTexts {
namespace editorPage {

// clang-format off
const Editor kEnglish{
    {u"Most of the values of the selected backup file are presented within the \"main listbox\". Those values may have associated \"sub-entries\", which are displayed in a second listbox on the right side as soon as you select an item within the main listbox. The columns' width can be changed by mouse-dragging, for example to see the \"translation texts\" displayed in the listboxes' headers.",
     u"Editing the listbox:",
     u"adding/inserting a row above the currently selected row.",
     u"adding/inserting a row below the currently selected row.",
     u"duplicating the actually selected row."},
    u"removing the currently selected row(s). This can be made undone via menubar ", false, nullptr, u" or ",
    u"\"Drag-reorder\" is possible only when the inline editing of the listboxes' values is disabled. The check box in the area below the listbox enables or disables drag-reorder.",
    u"Resizing the table-width can be done by mouse-dragging the small grills between the tables' horizontal scrollbars.",
    u"Several rows can be selected by using \"SHIFT\" and the arrow keys after one entry has been selected. The listbox can also be sorted by clicking into the heading of a column, but this is not recommended for most of the backup files. A contextual popupmenu within the listbox is available via ",
    u"Ctrl-mouse click.",
};

// Fields follow Editor's member order: labels 0 to 4, then removeOpening, pathQuoted, fixedPath,
// orWord, dragReorder, tableWidths, selection and clickPiece. Here pathQuoted is true and
// fixedPath null, so the live Edit and Undo captions go inside double quotes. With captions
// reading Edit and Undo, label 5 becomes the opening, "Edit>Undo" in quotes, " ou " and the
// "Cmd-Z." the assembly appends. The opening's trailing blank and the blanks around the word for
// "or" do all the spacing.
const Editor kFrench{
    {u"La plupart des valeurs du fichier de sauvegarde choisi sont présentées dans la \"liste principale\". Ces valeurs peuvent avoir des \"sous-entrées\" associées, qui sont affichées dans une deuxième liste à droite dès que vous choisissez un élément dans la liste principale. La largeur des colonnes peut être changée en les faisant glisser avec la souris, par exemple pour voir les \"textes de traduction\" affichés dans les titres des listes.",
     u"Editier le listbox:",
     u"s'ajouter/insertion d'une rangée au-dessus de la rangée actuellement choisie.",
     u"s'ajouter/insertion d'une rangée au-dessous de la rangée actuellement choisie.",
     u"duplication de la rangée actuellement choisie."},
    u"élimination des rangées actuellement choisies. Il est possible de défait ceci par l'intermédiaire du ", true, nullptr, u" ou ",
    u"Le \"Drag-reorder\" (réordonner en glissant) n'est possible que lorsque l'édition directe des valeurs des listes est désactivée. La case à cocher dans la zone au-dessous de la liste active ou désactive le drag-reorder.",
    u"Remettre à la côte la table-largeur peut être fait souris-en traînant les petits grils entre les tables à leur résultat.",
    u"Plusieurs rangées peuvent être choisies avec \"SHIFT\" et les touches de déplacement du curseur après qu'une entrée a été choisie. La liste peut aussi être triée en cliquant dans le titre d'une colonne, mais ce n'est pas recommandé pour la plupart des fichiers de sauvegarde. Un popupmenu contextuel dans le listbox est disponible par l'intermédiaire de ",
    u"Ctrl-souris-clic.",
};

// This is the only block with a fixedPath, and pathQuoted is true. Label 5 therefore reads the
// opening, "Bearbeiten>Rückgängig" in double quotes, " oder " and "Cmd-Z.". The assembly never
// asks for the Edit and Undo captions for this block. Its drag-reorder text names the check box by
// its caption and places it at the window's lower right edge.
const Editor kGerman{
    {u"Die meisten Werte (aber nicht alle) der zum Editieren gewählten Backup-Dateien werden in der jeweiligen Haupttabelle angezeigt. Untereinträge erscheinen in einer zweiten Tabelle rechts daneben. Diese zweite Tabelle wird erst dann mit den Untereinträgen gefüllt, wenn ein Eintrag in der Haupttabelle ausgewählt wurde. Die Spalten lassen sich mit der Maus verbreitern, um die Überschriften vollständig zu lesen und um gegebenenfalls die Übersetzungstexte zu sehen.",
     u"Editieren der Tabellen:",
     u"eine Zeile hinzufügen/einfügen oberhalb der aktuell gewählten Zeile.",
     u"eine Zeile hinzufügen/einfügen unterhalb der aktuell gewählten Zeile.",
     u"die aktuell gewählte Zeile verdoppeln."},
    u"die aktuell gewählte Zeile(n) löschen. Das kann rückgängig gemacht werden über den Menüleistenpunkt ", true,
    u"Bearbeiten>Rückgängig", u" oder ",
    u"\"Drag-reorder\" (Umsortieren durch Ziehen) ist nur möglich, wenn das direkte Editieren der Tabellenwerte abgeschaltet ist. Das geschieht mit der Checkbox \"Enable/Disable drag-reorder\" am unteren rechten Rand des Fensters.",
    u"Die Breite der Tabellen kann verändert werden durch Mausverschiebung des kleinen Gitters zwischen den Tabellen auf Höhe der horizontalen Scrollbalken.",
    u"Mehrere Zeilen lassen sich mit der \"UMSCHALT-Taste\" und den Pfeiltasten auswählen, nachdem ein Eintrag gewählt wurde. Die Tabelle kann auch durch Klicken in eine Spaltenüberschrift sortiert werden, was aber für das Verändern der Backup-Daten oft nicht sinnvoll ist. Die Anzeige eines zum Kontext passenden Aufklappmenüs ist in den Tabellen erreichbar über ",
    u"Ctrl-Mausklick.",
};

// pathQuoted is false and fixedPath null, so the live captions join without quotes. For captions
// reading Edit and Undo, label 5 ends "…nel menubar Edit>Undo o Cmd-Z.". The selection text ends
// with "via " and its blank, and the click piece is appended right after it.
const Editor kItalian{
    {u"La maggior parte dei valori del file di backup selezionato è presentata nella \"lista principale\". Questi valori possono avere \"sottovoci\" associate, che vengono mostrate in una seconda lista a destra non appena si seleziona un elemento nella lista principale. La larghezza delle colonne può essere cambiata trascinandole con il mouse, per esempio per vedere i \"testi di traduzione\" mostrati nelle intestazioni delle liste.",
     u"Valori cambianti nel listbox:",
     u"aggiunta/inserire una fila sopra la fila attualmente selezionata.",
     u"aggiunta/inserire una fila sotto la fila attualmente selezionata.",
     u"duplicazione della fila realmente selezionata."},
    u"eliminazione delle file attualmente selezionate. È possibile farlo disfatto via l'entrata nel menubar ", false, nullptr, u" o ",
    u"Il \"Drag-reorder\" (riordino trascinando) è possibile solo quando la modifica diretta dei valori delle liste è disattivata. La casella di controllo nell'area sotto la lista attiva o disattiva il drag-reorder.",
    u"Ridimensionare la tabella-larghezza può essere fatto mouse-trascinando le piccole griglie fra le tabelle alla loro base.",
    u"Più file possono essere selezionate con \"SHIFT\" e i tasti freccia dopo che una voce è stata selezionata. La lista può anche essere ordinata facendo clic sull'intestazione di una colonna, ma questo non è consigliato per la maggior parte dei file di backup. Un popupmenu contestuale all'interno del listbox è disponibile via ",
    u"Ctrl-scatto di topo.",
};

// This block has the same flags as the Italian one: unquoted live captions, so label 5 ends "…via
// menubar Edit>Undo of Cmd-Z." for captions reading Edit and Undo. The table-width text, like
// every block's label 7, speaks of the grill that exampleListboxResizer draws between the two
// tables' scroll bars.
const Editor kDutch{
    {u"De meeste waarden van het gekozen backup-bestand worden in de \"hoofdlijst\" getoond. Deze waarden kunnen bijbehorende \"subgegevens\" hebben, die in een tweede lijst aan de rechterkant verschijnen zodra u een gegeven in de hoofdlijst selecteert. De breedte van de kolommen kan met de muis worden veranderd door te slepen, bijvoorbeeld om de \"vertaalteksten\" in de koppen van de lijsten te zien.",
     u"Veranderende waarden in listbox:",
     u"het toevoegen van/het opnemen van een rij boven de momenteel geselecteerde rij.",
     u"het toevoegen van/het opnemen van een rij onder de momenteel geselecteerde rij.",
     u"het dupliceren van de eigenlijk geselecteerde rij."},
    u"het verwijderen van de momenteel geselecteerde rijen. Het is mogelijk ongedaan gemaakt te maken om het via menubar ", false, nullptr, u" of ",
    u"\"Drag-reorder\" (herschikken door slepen) is alleen mogelijk als het direct bewerken van de waarden in de lijsten is uitgeschakeld. Het selectievakje onder de lijst schakelt drag-reorder in of uit.",
    u"Het veranderen van de lijst-breedte kan gedaan worden door muis-te slepen de kleine grills tussen de lijsten bij hun basis.",
    u"Meerdere rijen kunnen met \"SHIFT\" en de pijltoetsen worden geselecteerd nadat één gegeven is geselecteerd. De lijst kan ook worden gesorteerd door in de kop van een kolom te klikken, maar dat wordt voor de meeste backup-bestanden niet aangeraden. Een contextuele popupmenu binnen listbox is beschikbaar via ",
    u"Ctrl-muis klikt.",
};

// blockFor maps language index 6 to this block. The Edit and Undo captions are joined unquoted, as
// in the Italian and Dutch blocks. The five strings of labels 0 to 4 stay inside the inner braces
// because Editor's first member is a five-element array; a sixth string there would fail to
// compile.
const Editor kSpanish{
    {u"La mayoría de los valores del fichero de copia de seguridad elegido se presentan en la \"lista principal\". Estos valores pueden tener \"subentradas\" asociadas, que se muestran en una segunda lista a la derecha en cuanto se selecciona un elemento de la lista principal. El ancho de las columnas puede cambiarse arrastrándolas con el ratón, por ejemplo para ver los \"textos de traducción\" mostrados en los títulos de las listas.",
     u"Valores cambiantes en el listbox:",
     u"adición/inserción de una fila sobre la fila actualmente seleccionada.",
     u"adición/inserción de una fila debajo de la fila actualmente seleccionada.",
     u"duplicación de la fila realmente seleccionada."},
    u"eliminación de las filas actualmente seleccionadas. Es posible hacerlo deshecho vía la entrada en el menubar ", false, nullptr, u" o ",
    u"El \"Drag-reorder\" (reordenar arrastrando) solo es posible cuando la edición directa de los valores de las listas está desactivada. La casilla en la zona debajo de la lista activa o desactiva el drag-reorder.",
    u"Volver a clasificar según el tamaño la tabla-anchura puede ser hecha ratón-arrastrando las pequeñas parrillas entre las tablas en su base.",
    u"Se pueden seleccionar varias filas con \"SHIFT\" y las teclas de flecha después de haber seleccionado una entrada. La lista también se puede ordenar haciendo clic en el título de una columna, pero no se recomienda para la mayoría de los ficheros de copia de seguridad. Un popupmenu del contexto dentro del listbox está disponible vía ",
    u"Ctrl-tecleo de ratón.",
};

// blockFor maps language index 8 to this block. Like the French block, it quotes the live
// captions, so label 5 reads the opening, the quoted path, " ou " and "Cmd-Z.". Every string is a
// char16_t literal with static storage, and the assembly turns each one into a QString with
// QString::fromUtf16.
const Editor kPortuguese{
    {u"A maioria dos valores do ficheiro de backup escolhido é apresentada na \"lista principal\". Estes valores podem ter \"subentradas\" associadas, que são mostradas numa segunda lista à direita logo que se escolhe um elemento da lista principal. A largura das colunas pode ser mudada arrastando-as com o rato, por exemplo para ver os \"textos de tradução\" mostrados nos títulos das listas.",
     u"Editier a listbox:",
     u"s'acrescentar onde inserção d'um alinhamento acima o alinhamento actualmente escolhido.",
     u"s'acrescentar onde inserção d'um alinhamento abaixo do alinhamento actualmente escolhido.",
     u"duplicação do alinhamento actualmente escolhido."},
    u"Eliminação dos alinhamentos actualmente escolhidos. É possível desfaz isto por l'intermediário ", true, nullptr, u" ou ",
    u"O \"Drag-reorder\" (reordenar arrastando) só é possível quando a edição direta dos valores das listas está desligada. A caixa de verificação na área abaixo da lista liga ou desliga o drag-reorder.",
    u"Entregar à costa a mesa-amplitude pode ser feita ratos arrastando pequenos grils entre as mesas ao seu resultado.",
    u"Vários alinhamentos podem ser escolhidos com \"SHIFT\" e as teclas de movimento do cursor depois de uma entrada ter sido escolhida. A lista também pode ser ordenada clicando no título de uma coluna, mas isto não é recomendado para a maioria dos ficheiros de backup. Popupmenu contextual no listbox está um disponível por l'intermediário ",
    u"Ctrl-rato-clique.",
};
// clang-format on

} // namespace editorPage

// The returned reference names a namespace-level constant that lasts as long as the program. A
// caller may therefore keep it, as the assembly does, while it joins the labels.
const Editor &editor(Block block)
{
    using namespace editorPage;
    // Each enumerator other than English returns its own table. English breaks out of the switch
    // to the final return, which also catches any value outside the enumerators, so every call
    // returns a complete table.
    switch (block) {
    case Block::French: return kFrench;
    case Block::German: return kGerman;
    case Block::Italian: return kItalian;
    case Block::Dutch: return kDutch;
    case Block::Spanish: return kSpanish;
    case Block::Portuguese: return kPortuguese;
    case Block::English: break;
    }
    return kEnglish;
}

} // namespace HelpPageTexts
