// Page 2 of the help window, per language block: uploading rows to the central
// unit, the programming window and the cab windows. The headings and the
// German and Dutch click sentences are fixed; the explanations are our own
// wording, each beginning in lower case as it continues from its picture.
#include "help/HelpPageTexts.h"

namespace HelpPageTexts {
namespace uploadPage {

using Labels = std::array<const char16_t *, 5>;

// clang-format off
const Labels kEnglish{
    u"Uploading from the listbox directly to the CS2:",
    u"for some backup file types, the selected line(s) of the \"main editing listbox\" can be uploaded directly into the connected CS2. This requires an established \"UDP- or TCP/IP-connection\" to the CS2. The uploaded data changes take effect in the RAM of the CS2 immediately; to have them available for download again, you must perform a \"fresh internal backup\" in the CS2 itself.",
    u"Commanding / programming locomotives:",
    u"for locomotives only: this button shows an \"M4-programming window\" for the selected vehicle. In that window the vehicle's id is already entered, and you can then download the available motor regulation configurations directly from the vehicle's decoder. This requires that only this vehicle stands on the CS2's \"programming track\", and that a UDP or TCP/IP connection to the CS2 is established.",
    u"for locomotives only: this button shows commanding window(s) for the selected locomotive(s). This requires that the selected vehicle(s) stand on the tracks connected to the CS2, and that a UDP or TCP/IP connection to the CS2 is established. Zelm will try to download the vehicle(s) icons automatically.",
};

// Same five slots as the English table above: indices 0 and 2 are headings, 1 explains row upload,
// 3 the programming window and 4 the cab windows. Callers index by position, so every language
// table must keep this order. The array type fixes the count at five, and the accessor's return
// type names the same size.
const Labels kFrench{
    u"Téléchargement dans la liste directement à la CS2:",
    u"pour certains types de fichiers de sauvegarde (backup-dossiers), les lignes choisies de la \"liste principale d'édition\" peuvent être téléchargées directement dans la CS2 connectée. Il faut pour cela une \"connexion UDP ou TCP/IP\" établie avec la CS2. Les changements téléchargés prennent effet immédiatement dans la mémoire vive de la CS2; pour qu'ils soient de nouveau disponibles au téléchargement, vous devez faire une \"nouvelle sauvegarde interne\" dans la CS2 elle-même.",
    u"Commandant / programmation:",
    u"pour les locomotives seulement: ce bouton montre une \"fenêtre de programmation M4\" pour le véhicule choisi. Dans cette fenêtre l'identifiant du véhicule est déjà saisi, et vous pouvez ensuite télécharger les configurations de réglage du moteur disponibles directement depuis le décodeur du véhicule. Il faut pour cela qu'une connexion UDP ou TCP/IP avec la CS2 soit établie.",
    u"pour les locomotives seulement: ce bouton montre des fenêtres de commande pour les locomotives choisies. Il faut pour cela que les véhicules choisis se trouvent sur les voies reliées à la CS2, et qu'une connexion UDP ou TCP/IP avec la CS2 soit établie. Zelm essaiera de télécharger automatiquement les icônes des véhicules.",
};

// German table. Its slot 1 adds a sentence telling the reader to select rows and click the button,
// as the Dutch one does. The slot order stays identical to the other tables.
const Labels kGerman{
    u"Aus der Tabelle Werte in die CS2 direkt hochladen:",
    u"für einige Arten von Backup-Dateien können die gewählten Zeilen der Haupttabelle direkt in die angeschlossene CS2 hochgeladen werden. Wählen Sie dazu eine oder mehrere Datenzeilen in der Haupttabelle aus und klicken auf diesen Button. Voraussetzung ist eine bestehende \"UDP- oder TCP/IP-Verbindung\" zur CS2. Die hochgeladenen Änderungen wirken sofort im Arbeitsspeicher der CS2; damit sie wieder zum Herunterladen bereitstehen, muss in der CS2 selbst ein \"frisches internes Backup\" ausgeführt werden.",
    u"Loksteuerung / Decoderprogrammierung:",
    u"nur für Lokomotiven: dieser Button öffnet ein \"M4-Programmierfenster\" für das gewählte Fahrzeug. Darin ist die Kennung des Fahrzeugs bereits eingetragen, und die verfügbaren Konfigurationen der Motorregelung lassen sich direkt aus dem Decoder des Fahrzeugs laden. Voraussetzung ist, dass nur dieses Fahrzeug auf dem \"Programmiergleis\" der CS2 steht und eine UDP- oder TCP/IP-Verbindung zur CS2 besteht.",
    u"nur für Lokomotiven: dieser Button öffnet Steuerfenster für die gewählten Lokomotiven. Voraussetzung ist, dass die gewählten Fahrzeuge auf den an die CS2 angeschlossenen Gleisen stehen und eine UDP- oder TCP/IP-Verbindung zur CS2 besteht. Zelm versucht, die Bilder der Fahrzeuge automatisch aus der CS2 zu laden.",
};

// Italian table, returned only for Block::Italian. This page and whatToEdit give the Italian block
// its own text, while versionTexts falls back to English for it.
const Labels kItalian{
    u"Caricamento dalla casella di riepilogo direttamente alla CS2:",
    u"per alcuni tipi di file di backup, le righe selezionate della \"lista principale di modifica\" possono essere caricate direttamente nella CS2 collegata. Questo richiede una \"connessione UDP o TCP/IP\" stabilita con la CS2. Le modifiche caricate hanno effetto subito nella RAM della CS2; per averle di nuovo disponibili per lo scaricamento, bisogna eseguire un \"nuovo backup interno\" nella CS2 stessa.",
    u"Comandante e programmazione locomotive:",
    u"solo per locomotive: questo pulsante mostra una \"finestra di programmazione M4\" per il veicolo selezionato. In quella finestra l'id del veicolo è già inserito, e si possono poi scaricare le configurazioni disponibili della regolazione del motore direttamente dal decoder del veicolo. Questo richiede che sia stabilita una connessione UDP o TCP/IP con la CS2.",
    u"solo per locomotive: questo pulsante mostra le finestre di comando per le locomotive selezionate. Questo richiede che i veicoli selezionati stiano sui binari collegati alla CS2, e che sia stabilita una connessione UDP o TCP/IP con la CS2. Zelm cercherà di scaricare automaticamente le icone dei veicoli.",
};

// Dutch table. Like the German one, slot 1 includes the select-and-click instruction, and slot 3
// also states that only the programmed vehicle may stand on the programming track.
const Labels kDutch{
    u"Het uploaden van de listbox direct naar de CS2:",
    u"voor sommige soorten backup-bestanden (backup-dossiers) kunnen de geselecteerde rijen van de \"hoofdlijst\" direct naar de aangesloten CS2 worden geüpload. Om dit te doen, selecteert u een of meer rijen met gegevens in de hoofdtabel en klik op deze knop. Dit vereist een bestaande \"UDP- of TCP/IP-verbinding\" met de CS2. De geüploade wijzigingen werken direct in het RAM van de CS2; om ze weer te kunnen downloaden, moet u in de CS2 zelf een \"nieuwe interne backup\" maken.",
    u"Commandant en programmeren van locomotieven:",
    u"alleen voor locomotieven: deze knop toont een \"M4-programmeervenster\" voor het geselecteerde voertuig. In dat venster is de id van het voertuig al ingevuld, en u kunt de beschikbare configuraties van de motorregeling direct uit de decoder van het voertuig downloaden. Dit vereist dat alleen dit voertuig op het \"programmeerspoor\" van de CS2 staat, en dat er een UDP- of TCP/IP-verbinding met de CS2 is.",
    u"alleen voor locomotieven: deze knop toont bedieningsvensters voor de geselecteerde locomotieven. Dit vereist dat de geselecteerde voertuigen op de sporen staan die op de CS2 zijn aangesloten, en dat er een UDP- of TCP/IP-verbinding met de CS2 is. Zelm probeert de afbeeldingen van de voertuigen automatisch uit de CS2 te laden.",
};

// Spanish table, in the same five-slot order and returned only for Block::Spanish.
const Labels kSpanish{
    u"Subida desde el cuadro de lista directamente a la CS2:",
    u"para algunos tipos de ficheros de copia de seguridad, las filas seleccionadas de la \"lista principal de edición\" pueden subirse directamente a la CS2 conectada. Esto requiere una \"conexión UDP o TCP/IP\" establecida con la CS2. Los cambios subidos tienen efecto inmediato en la RAM de la CS2; para tenerlos disponibles de nuevo para descargar, hay que hacer una \"nueva copia de seguridad interna\" en la propia CS2.",
    u"Al mando de locomotoras y programación:",
    u"solo para locomotoras: este botón muestra una \"ventana de programación M4\" para el vehículo seleccionado. En esa ventana el id del vehículo ya está introducido, y luego se pueden descargar las configuraciones disponibles de la regulación del motor directamente desde el decodificador del vehículo. Esto requiere que esté establecida una conexión UDP o TCP/IP con la CS2.",
    u"solo para locomotoras: este botón muestra ventanas de mando para las locomotoras seleccionadas. Esto requiere que los vehículos seleccionados estén en las vías conectadas a la CS2, y que esté establecida una conexión UDP o TCP/IP con la CS2. Zelm intentará descargar automáticamente los iconos de los vehículos.",
};

// Portuguese table, returned only for Block::Portuguese. Like every table here it holds exactly
// five non-null entries, so any index 0 to 4 is readable for every block.
const Labels kPortuguese{
    u"O upload do listbox diretamente para o CS2:",
    u"para alguns tipos de ficheiros de backup, as linhas escolhidas da \"lista principal de edição\" podem ser carregadas diretamente na CS2 ligada. Isto requer uma \"ligação UDP ou TCP/IP\" estabelecida com a CS2. As alterações carregadas têm efeito imediato na RAM da CS2; para as ter de novo disponíveis para descarregar, é preciso fazer um \"novo backup interno\" na própria CS2.",
    u"Comandando a programação e locomotivas:",
    u"só para locomotivas: este botão mostra uma \"janela de programação M4\" para o veículo escolhido. Nessa janela o id do veículo já está introduzido, e depois podem descarregar-se as configurações disponíveis da regulação do motor diretamente do descodificador do veículo. Isto requer que esteja estabelecida uma ligação UDP ou TCP/IP com a CS2.",
    u"só para locomotivas: este botão mostra janelas de comando para as locomotivas escolhidas. Isto requer que os veículos escolhidos estejam nas vias ligadas à CS2, e que esteja estabelecida uma ligação com a CS2. Zelm tentará descarregar automaticamente os ícones dos veículos.",
};
// clang-format on

} // namespace uploadPage

// Returns the five-string upload table for a block by reference to static storage, so the
// reference stays valid for the program's lifetime. Six named cases each pick a language.
// Block::English, and any value the switch does not list, reach the final return and get the
// English table.
const std::array<const char16_t *, 5> &upload(Block block)
{
    using namespace uploadPage;
    // There is no default label: each language is named, and each case returns at once, so none
    // falls through into the next.
    switch (block) {
    case Block::French: return kFrench;
    case Block::German: return kGerman;
    case Block::Italian: return kItalian;
    case Block::Dutch: return kDutch;
    case Block::Spanish: return kSpanish;
    case Block::Portuguese: return kPortuguese;
    // Block::English breaks out instead of returning here, so it shares the single return below
    // with unmatched values.
    case Block::English: break;
    }
    // Reached by Block::English and by any Block value without a case above, so the function
    // always returns a table.
    return kEnglish;
}

} // namespace HelpPageTexts
