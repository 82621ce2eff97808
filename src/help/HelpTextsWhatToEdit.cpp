// Page 0 of the help window, per language block: the tool's task, the lead-in
// line and the two specially treated files. The paragraphs are our own
// wording; the lead-in pieces and the firmware sentences are fixed.
#include "help/HelpPageTexts.h"

namespace HelpPageTexts {
namespace whatToEditPage {

// clang-format off
const WhatToEdit kEnglish{
    u"The task of this tool is to help editing the m60213's backup-files. The digital central unit 60213 \"CS2\" can export these files to a USB-stick. Because the 60213 is a Linux-based system, they are packed into one single file named \"backup.tgz\". Unpacking \"backup.tgz\" delivers several files with the extension \".cs2\". These are plain ASCII files in UNIX style, with LF-chars as end-of-line delimiters. They are easy to edit, but when they are saved back, their file format (lines delimited by LF characters) must not change. This tool offers a convenient way to handle most entries of these \".cs2\" files and shows the relation between the main entries and their corresponding subentries.",
    u"Some ", u" files will be treated in a special way by this tool:", false,
    {u"The file \"gleisbild.cs2\" holds the layout definitions that the user has set within the \"CS2\". The main listbox of this tool's editor can show both types of entries: those of type \"seite\" (",
     u") and those of type \"element\". An entry of type \"seite\" usually holds only the naming of the layout pages and their index sequence (\"id\" and \"name\"); these values fill the two leftmost columns of the listbox. Entries of type \"seite\" usually must come first; the entries of type \"element\" follow them. An entry of type \"element\" has four subentries, \"id\", \"typ\", \"drehung\" and \"artikel\", which fill the rightmost columns. To make the column \"typ\" easier to edit (it must always be entered in hexadecimal encoding), this tool generates three additional columns: \"Seiten-ID (",
     u")\", \"X (", u")\" and \"Y (",
     u")\". The tool uses the values entered in these three columns to generate correct entries for the column \"typ\" of the entries of type \"element\"."},
    u"The file \"prefs.cs2\" holds the preferences settings of the \"CS2\". All main-level sections are listed in the main listbox on the left side, and all their editable subentries in the listbox on the right side. Compatible to CS2-firmware 1.2.5 or newer.",
};

// French block. The field order follows the English table: intro paragraph, the text before and
// after the inserted item in the lead-in line, a flag, five gleisbild pieces, then the prefs
// paragraph. The flag is true here, where the second lead-in piece ends mid-sentence with a
// trailing space. It is false in blocks whose piece ends with a colon, such as English, Dutch and
// Spanish.
const WhatToEdit kFrench{
    u"La tâche de cet outil est d'aider à éditer les fichiers de sauvegarde de la centrale 60213. La centrale numérique 60213 peut exporter ces fichiers sur une clé USB. Parce que la 60213 est un système basé sur Linux, ils sont emballés dans un seul fichier nommé \"backup.tgz\". Le déballage de \"backup.tgz\" livre plusieurs fichiers avec l'extension \".cs2\". Ce sont de simples fichiers ASCII dans le style UNIX, avec des caractères LF comme délimiteurs de fin de ligne. Ils sont faciles à éditer, mais quand ils sont sauvegardés, leur format (des lignes délimitées par des caractères LF) ne doit pas changer. Cet outil offre une manière commode de traiter la plupart des entrées de ces fichiers \".cs2\" et montre la relation entre les entrées principales et leurs sous-entrées correspondantes.",
    u"Quelques dossiers de ", u" seront traités d'une manière spéciale par ", true,
    {u"Le fichier \"gleisbild.cs2\" contient les définitions du plan de voies que l'utilisateur a réglées dans la \"CS2\". La liste principale de l'éditeur de cet outil peut montrer les deux types d'entrées: celles du type \"seite\" (",
     u") et celles du type \"element\". Une entrée du type \"seite\" contient d'habitude seulement le nom des pages du plan et leur ordre (\"id\" et \"name\"); ces valeurs remplissent les deux colonnes de gauche de la liste. Les entrées du type \"seite\" doivent d'habitude venir en premier; les entrées du type \"element\" les suivent. Une entrée du type \"element\" a quatre sous-entrées, \"id\", \"typ\", \"drehung\" et \"artikel\", qui remplissent les colonnes de droite. Pour rendre la colonne \"typ\" plus facile à éditer (elle doit toujours être saisie en codage hexadécimal), cet outil crée trois colonnes supplémentaires: \"Seiten-ID (",
     u")\", \"X (", u")\" et \"Y (",
     u")\". L'outil utilise les valeurs saisies dans ces trois colonnes pour créer des entrées correctes dans la colonne \"typ\" des entrées du type \"element\"."},
    u"Le fichier \"prefs.cs2\" contient les réglages des préférences de la \"CS2\". Toutes les sections du niveau principal sont listées dans la liste principale à gauche, et toutes leurs sous-entrées éditables dans la liste à droite. Compatible à CS2-firmware 1.2.5 ou plus nouveau.",
};

// German block. The whole gleisbild paragraph sits in the first piece, with the column names
// written inline, so the four pieces after it are null. It is the one block where those pointers
// are null, so code that joins the pieces must not read past the first one here. The flag is true,
// as the second lead-in piece ends with a trailing space.
const WhatToEdit kGerman{
    u"Dieses kleine Programm soll beim Editieren der Backup-Dateien der Zentrale 60213 helfen. Die digitale Zentrale 60213 \"CS2\" kann diese Dateien auf einen USB-Stick exportieren. Weil die 60213 ein Linux-basiertes System ist, werden sie in eine einzige komprimierte Datei namens \"backup.tgz\" gepackt. Das Entpacken von \"backup.tgz\" liefert mehrere Dateien mit der Endung \".cs2\". Das sind reine ASCII-Dateien im UNIX-Stil, mit LF-Zeichen als Zeilenende. Sie sind leicht zu editieren, aber beim Zurückschreiben muss ihr Dateiformat unverändert bleiben. Dieses Programm bietet einen bequemen Weg, die meisten Einträge dieser \".cs2\"-Dateien zu bearbeiten, und zeigt die Beziehung zwischen den Haupteinträgen und ihren zugehörigen Untereinträgen.",
    u"Einige ", u"-Dateien benötigen eine spezielle Verarbeitung durch ", true,
    {u"Die Datei \"gleisbild.cs2\" enthält die Gleisbild-Definitionen, die der Anwender in der \"CS2\" eingestellt hat. Die Haupttabelle zeigt oben die Einträge vom Typ \"seite\", gefolgt von den Einträgen vom Typ \"element\". Ein Eintrag vom Typ \"seite\" enthält meist nur die Benennung der Gleisbildseiten und ihre Reihenfolge (\"id\" und \"name\"); diese Werte füllen die beiden linken Spalten der Tabelle. Ein Eintrag vom Typ \"element\" hat vier Untereinträge, \"id\", \"typ\", \"drehung\" und \"artikel\", die die rechten Spalten füllen. Um die Spalte \"typ\" leichter editieren zu können (sie muss immer hexadezimal codiert eingegeben werden), erzeugt das Programm drei zusätzliche Spalten: \"Seiten-ID\", \"X\" und \"Y\". Werte, die in eine dieser drei Spalten eingegeben werden, werden automatisch in korrekte Werte für die Spalte \"typ\" umgesetzt.",
     nullptr, nullptr, nullptr, nullptr},
    u"Die Datei \"prefs.cs2\" enthält die Voreinstellungen der \"CS2\". Alle Abschnitte der obersten Ebene werden in der Haupttabelle auf der linken Seite aufgelistet, alle ihre editierbaren Untereinträge in der Tabelle auf der rechten Seite. Kompatibel zu CS2-Firmware 1.2.5 oder neuer.",
};

// Italian block, laid out like the French one. The gleisbild text is split into five pieces at
// four gaps: after the opening parenthesis following "seite", and inside the parentheses after
// Seiten-ID, X and Y. Each piece after a gap starts with the closing parenthesis, so the full
// paragraph reads piece0, item, piece1, item, piece2, item, piece3, item, piece4.
const WhatToEdit kItalian{
    u"Il compito di questo strumento è di aiutare a modificare i file di backup della centrale 60213. La centrale digitale 60213 \"CS2\" può esportare questi file su una chiavetta USB. Poiché la 60213 è un sistema basato su Linux, essi sono impacchettati in un unico file chiamato \"backup.tgz\". Spacchettando \"backup.tgz\" si ottengono diversi file con l'estensione \".cs2\". Sono semplici file ASCII in stile UNIX, con caratteri LF come delimitatori di fine riga. Sono facili da modificare, ma quando vengono salvati il loro formato (righe delimitate da caratteri LF) non deve cambiare. Questo strumento offre un modo comodo di trattare la maggior parte delle voci di questi file \".cs2\" e mostra la relazione tra le voci principali e le loro sottovoci corrispondenti.",
    u"Alcune cartelle di ", u" saranno trattate d'un modo speciale con ", true,
    {u"Il file \"gleisbild.cs2\" contiene le definizioni del tracciato che l'utente ha impostato nella \"CS2\". La lista principale dell'editor di questo strumento può mostrare entrambi i tipi di voci: quelle di tipo \"seite\" (",
     u") e quelle di tipo \"element\". Una voce di tipo \"seite\" contiene di solito solo il nome delle pagine del tracciato e la loro sequenza (\"id\" e \"name\"); questi valori riempiono le due colonne a sinistra della lista. Le voci di tipo \"seite\" di solito devono venire per prime; seguono le voci di tipo \"element\". Una voce di tipo \"element\" ha quattro sottovoci, \"id\", \"typ\", \"drehung\" e \"artikel\", che riempiono le colonne a destra. Per rendere più facile la modifica della colonna \"typ\" (deve sempre essere inserita in codifica esadecimale), lo strumento crea tre colonne aggiuntive: \"Seiten-ID (",
     u")\", \"X (", u")\" e \"Y (",
     u")\". Lo strumento usa i valori inseriti in queste tre colonne per creare voci corrette nella colonna \"typ\" delle voci di tipo \"element\"."},
    u"Il file \"prefs.cs2\" contiene le impostazioni delle preferenze della \"CS2\". Tutte le sezioni del livello principale sono elencate nella lista principale a sinistra, e tutte le loro sottovoci modificabili nella lista a destra. Compatibile a CS2-firmware 1.2.5 o più nuovo.",
};

// Dutch block. Its flag is false because its second lead-in piece closes the line with a colon,
// and its gleisbild pieces split at the same four parentheses as the English block.
const WhatToEdit kDutch{
    u"De taak van dit programma is te helpen bij het bewerken van de backup-bestanden van de centrale 60213. De digitale centrale 60213 \"CS2\" kan deze bestanden naar een USB-stick exporteren. Omdat de 60213 een op Linux gebaseerd systeem is, worden ze in één bestand met de naam \"backup.tgz\" verpakt. Het uitpakken van \"backup.tgz\" levert meerdere bestanden met de extensie \".cs2\" op. Dit zijn eenvoudige ASCII-bestanden in UNIX-stijl, met LF-tekens als regeleinde. Ze zijn gemakkelijk te bewerken, maar bij het terugschrijven mag hun bestandsformaat (regels gescheiden door LF-tekens) niet veranderen. Dit programma biedt een handige manier om de meeste gegevens van deze \".cs2\"-bestanden te behandelen en toont de relatie tussen de hoofdgegevens en hun bijbehorende subgegevens.",
    u"Sommige ", u"-dossiers zullen op een speciale manier door dit programma worden behandeld:", false,
    {u"Het bestand \"gleisbild.cs2\" bevat de baanplan-definities die de gebruiker in de \"CS2\" heeft ingesteld. De hoofdlijst van de editor van dit programma kan beide soorten gegevens tonen: die van het type \"seite\" (",
     u") en die van het type \"element\". Een gegeven van het type \"seite\" bevat meestal alleen de naam van de baanplanpagina's en hun volgorde (\"id\" en \"name\"); deze waarden vullen de twee linker kolommen van de lijst. Gegevens van het type \"seite\" moeten meestal eerst komen; de gegevens van het type \"element\" volgen. Een gegeven van het type \"element\" heeft vier subgegevens, \"id\", \"typ\", \"drehung\" en \"artikel\", die de rechter kolommen vullen. Om de kolom \"typ\" gemakkelijker te kunnen bewerken (die moet altijd hexadecimaal worden ingevoerd), maakt het programma drie extra kolommen: \"Seiten-ID (",
     u")\", \"X (", u")\" en \"Y (",
     u")\". Het programma gebruikt de waarden in deze drie kolommen om correcte gegevens te maken voor de kolom \"typ\" van de gegevens van het type \"element\"."},
    u"Het bestand \"prefs.cs2\" bevat de voorkeursinstellingen van de \"CS2\". Alle secties van het hoofdniveau staan in de hoofdlijst aan de linkerkant, en al hun bewerkbare subgegevens in de lijst aan de rechterkant. Compatibel aan CS2-firmware 1.2.5 of nieuwer.",
};

// Spanish block, with the flag false like English and Dutch. All five gleisbild pieces are
// non-null, so the paragraph has all four gaps between them.
const WhatToEdit kSpanish{
    u"La tarea de esta herramienta es ayudar a editar los ficheros de copia de seguridad de la central 60213. La central digital 60213 \"CS2\" puede exportar estos ficheros a una memoria USB. Como la 60213 es un sistema basado en Linux, se empaquetan en un único fichero llamado \"backup.tgz\". Al desempaquetar \"backup.tgz\" se obtienen varios ficheros con la extensión \".cs2\". Son ficheros ASCII sencillos de estilo UNIX, con caracteres LF como delimitadores de fin de línea. Son fáciles de editar, pero al guardarlos su formato (líneas delimitadas por caracteres LF) no debe cambiar. Esta herramienta ofrece una manera cómoda de tratar la mayoría de las entradas de estos ficheros \".cs2\" y muestra la relación entre las entradas principales y sus subentradas correspondientes.",
    u"Se tratarán algunos expedientes de ", u" d'una manera especial por esta herramienta:", false,
    {u"El fichero \"gleisbild.cs2\" contiene las definiciones del trazado que el usuario ha ajustado en la \"CS2\". La lista principal del editor de esta herramienta puede mostrar ambos tipos de entradas: las del tipo \"seite\" (",
     u") y las del tipo \"element\". Una entrada del tipo \"seite\" contiene normalmente solo el nombre de las páginas del trazado y su orden (\"id\" y \"name\"); estos valores llenan las dos columnas de la izquierda de la lista. Las entradas del tipo \"seite\" normalmente deben ir primero; las entradas del tipo \"element\" las siguen. Una entrada del tipo \"element\" tiene cuatro subentradas, \"id\", \"typ\", \"drehung\" y \"artikel\", que llenan las columnas de la derecha. Para facilitar la edición de la columna \"typ\" (siempre debe introducirse en codificación hexadecimal), la herramienta crea tres columnas adicionales: \"Seiten-ID (",
     u")\", \"X (", u")\" and \"Y (",
     u")\". La herramienta usa los valores introducidos en estas tres columnas para crear entradas correctas en la columna \"typ\" de las entradas del tipo \"element\"."},
    u"El fichero \"prefs.cs2\" contiene los ajustes de preferencias de la \"CS2\". Todas las secciones del nivel principal aparecen en la lista principal a la izquierda, y todas sus subentradas editables en la lista a la derecha. Compatible a CS2-firmware 1.2.5 o más nuevo.",
};

// Portuguese block, with the flag true like French, German and Italian, as its second lead-in
// piece ends with a trailing space. Its pieces match the English split, and each gap sits inside a
// pair of parentheses that the following piece closes.
const WhatToEdit kPortuguese{
    u"A tarefa desta ferramenta é ajudar a editar os ficheiros de backup da central 60213. A central digital 60213 pode exportar estes ficheiros para uma pen USB. Como a 60213 é um sistema baseado em Linux, eles são empacotados num único ficheiro chamado \"backup.tgz\". Ao desempacotar \"backup.tgz\" obtêm-se vários ficheiros com a extensão \".cs2\". São ficheiros ASCII simples no estilo UNIX, com caracteres LF como delimitadores de fim de linha. São fáceis de editar, mas quando são guardados o seu formato (linhas delimitadas por caracteres LF) não deve mudar. Esta ferramenta oferece uma maneira cómoda de tratar a maioria das entradas destes ficheiros \".cs2\" e mostra a relação entre as entradas principais e as suas subentradas correspondentes.",
    u"Alguns ficheiros de ", u" serão tratados d'uma maneira especial ", true,
    {u"O ficheiro \"gleisbild.cs2\" contém as definições do traçado que o utilizador definiu na \"CS2\". A lista principal do editor desta ferramenta pode mostrar os dois tipos de entradas: as do tipo \"seite\" (",
     u") e as do tipo \"element\". Uma entrada do tipo \"seite\" contém normalmente apenas o nome das páginas do traçado e a sua ordem (\"id\" e \"name\"); estes valores preenchem as duas colunas da esquerda da lista. As entradas do tipo \"seite\" normalmente devem vir primeiro; seguem-se as entradas do tipo \"element\". Uma entrada do tipo \"element\" tem quatro subentradas, \"id\", \"typ\", \"drehung\" e \"artikel\", que preenchem as colunas da direita. Para facilitar a edição da coluna \"typ\" (tem de ser sempre introduzida em codificação hexadecimal), a ferramenta cria três colunas adicionais: \"Seiten-ID (",
     u")\", \"X (", u")\" e \"Y (",
     u")\". A ferramenta usa os valores introduzidos nestas três colunas para criar entradas corretas na coluna \"typ\" das entradas do tipo \"element\"."},
    u"O ficheiro \"prefs.cs2\" contém as definições de preferências da \"CS2\". Todas as secções do nível principal aparecem na lista principal à esquerda, e todas as suas subentradas editáveis na lista à direita. Compatível à CS2-firmware 1.2.5 ou mais novo.",
};
// clang-format on

} // namespace whatToEditPage

// Returns the page-0 text block for a language, by reference to a static object that lives for the
// whole program. Every block except English has its own case, and English and any unlisted value
// reach the final return. Unlike versionTexts, this function and upload give each of the seven
// named blocks its own text. A language switch therefore changes this page fully while the news
// page stays English for four of them.
const WhatToEdit &whatToEdit(Block block)
{
    using namespace whatToEditPage;
    // Each case returns at once, so none falls through into the next, and the case order matches
    // upload().
    switch (block) {
    case Block::French: return kFrench;
    case Block::German: return kGerman;
    case Block::Italian: return kItalian;
    case Block::Dutch: return kDutch;
    case Block::Spanish: return kSpanish;
    case Block::Portuguese: return kPortuguese;
    // Block::English leaves the switch instead of returning here, so it shares the single fallback
    // below.
    case Block::English: break;
    }
    // Reached for Block::English and for any Block value without a case above, so the page always
    // gets a complete block.
    return kEnglish;
}

} // namespace HelpPageTexts
