// Page 5 of the help window: the version history, index 0 the oldest. The
// labels are the same in every language; the version texts are our own
// wording in English, French and German.
#include "help/HelpPageTexts.h"

namespace HelpPageTexts {
namespace newsPage {

using Versions = std::array<const char16_t *, kVersions>;

// clang-format off
const Versions kLabels{
    u"v0.11 - 2010-03-17",
    u"v0.12 - 2011-07-09",
    u"v0.13 - 2012-01-05",
    u"v0.14 - 2012-01-14",
    u"v0.15 - 2012-05-09",
    u"v0.16 - 2013-10-14",
    u"v0.17 - 2014-11-05",
    u"v0.18 - 2015-03-01",
    u"v0.20 - 2019-03-31",
    u"v0.21 - 2021-10-17",
    u"v0.22 - 2024-01-02",
};

// Each entry describes the release whose label sits at the same index in kLabels, so index 8 here
// goes with the ninth label. The table is an aggregate of kVersions pointers with eleven
// initializers. More initializers than kVersions would not compile, and if kVersions were larger,
// the trailing pointers would be value-initialized to null. Every literal stays on one source line
// under the formatting guard above, so entries can be matched to labels by counting lines.
const Versions kEnglish{
    u"In October 2009 the format of the file \"prefs.cs2\" changed slightly: the meta-tag \"lokId\" was replaced by the new meta-tag \"name\". Early in 2010 it became clear that the backup files no longer contain unneeded zero values, which saves time when packing, transferring via USB and repacking. Since version 0.11 this tool therefore shows values that were not exported as empty cells and no longer writes such empty cells back to the file; in consequence it works only with backup files of CS2 firmware v1.3.0 or newer!",
    u"Keyboard windows for MM2 and DCC accessories, to watch the incoming data more easily, with a small capability to switch accessories.",
    u"A \"CS2-Specials\" window that requests the \"Status channels\"; corrected response to a locomotive's emergency speed stop; the DCC locomotive decoder address offset fixed; the language \"Português\" added.",
    u"An \"M4-CV-Editing\" window, reached through the new button \"CV\" in a \"lokomotive.cs2\" editing window when an mfx/M4 locomotive is selected; the languages \"Dansk\" and \"Norsk\" added.",
    u"CS2 files from the folders \"gleisbilder\" (gleisbildseite) and \"lokcvs\" and the files \"automatik\" and \"geraete\" added, for compatibility with firmware v2.0.1.",
    u"Backup files downloaded directly from the CS2; the locomotive icon downloaded from the CS2 when a loco control window opens; a separate window for activating memory routes.",
    u"Upload of selected locomotive or accessory entries and some other data directly to the CS2 over the UDP or TCP/IP connection; the current fuel level shown when the decoder reports it and the locomotive is controlled by the CS2.",
    u"A stopwatch window that feedback sensors can trigger; LinkS88 support. Zelm will now respond to pings from the CS2.",
    u"Converted to a 64-bit application; TCP/IP support; much more mfx/M4 ConfigSpace programming access.",
    u"File download changed to synchronous HTTP 1.1 access; the \"zlibModule\" access ready for 64 bits; larger CS3 loco icons with alpha channel accepted; loco control windows fetch the device's stop/go state when they open; the \"CS2-Specials\" window improved, with more contextual-menu items; the menu item \"Windows\" fixed.",
    u"With a CS3 connected, the loco-icon search includes inserted USB sticks and flash media, for example the search paths \"/media/usb0/cs3/lokicons\", \"/media/usb1/cs3/lokicons\" and \"/media/sd-mmcblk1p1/cs3/lokicons\"; more CS3 download functions: the config data stream request by command 0x20, and JSON requests; the menu item \"File > Open\" interprets text files in JSON format; sensor windows: the \"Gerätekenner-ID\" made editable; \"CS2Special\" window: the button \"PingAll\" fetches the config channels automatically after a wait of 500 ms; M4 programming: a leap-year error corrected; function icons added; \"Spielewelt-Fahrpulte\" set to CS3 v2.5.1(0); later an updated reading of the CS3 file \"devs.json\", and no more several windows of the same data-stream type.",
};

// French texts in the same index order as kLabels and kEnglish, so versionTexts(Block::French)[i]
// and versionLabels()[i] describe one release. This is the only table returned for Block::French,
// and no other block reaches it.
const Versions kFrench{
    u"En octobre 2009 le format du fichier \"prefs.cs2\" a légèrement changé: le méta-tag \"lokId\" a été remplacé par le nouveau méta-tag \"name\". Début 2010 il est apparu que les fichiers de sauvegarde ne contiennent plus de valeurs zéro inutiles, ce qui fait gagner du temps à l'emballage, au transfert par USB et au réemballage. Depuis la version 0.11 cet outil montre donc les valeurs non exportées comme des cellules vides et n'écrit plus ces cellules vides dans le fichier; par conséquent il ne fonctionne qu'avec des fichiers de sauvegarde du firmware CS2 v1.3.0 ou plus nouveau!",
    u"Fenêtres de clavier pour les accessoires MM2 et DCC, pour suivre plus facilement les données reçues, avec une petite possibilité de commuter des accessoires.",
    u"Une fenêtre \"Spécialement pour CS2\" qui interroge les \"statut canaux\"; réponse corrigée à l'arrêt d'urgence d'une locomotive; le décalage d'adresse des décodeurs DCC de locomotives corrigé; la langue \"Português\" ajoutée.",
    u"Une fenêtre \"M4-CV-Editing\", atteinte par le nouveau bouton \"CV\" dans une fenêtre d'édition de \"lokomotive.cs2\" quand une locomotive mfx/M4 est choisie; les langues \"Dansk\" et \"Norsk\" ajoutées.",
    u"Fichiers CS2 des dossiers \"gleisbilder\" (gleisbildseite) et \"lokcvs\" et les fichiers \"automatik\" et \"geraete\" ajoutés, pour la compatibilité avec le firmware v2.0.1.",
    u"Chargement de fichiers directement sur la CS2; l'icône de la locomotive chargée depuis la CS2 à l'ouverture d'une fenêtre de commande; une fenêtre séparée pour activer les itinéraires mémorisés.",
    u"Téléchargement des entrées de locomotives choisies directement vers la CS2 par la connexion UDP ou TCP/IP; le niveau actuel de carburant affiché quand le décodeur le signale et que la locomotive est commandée par la CS2.",
    u"Une fenêtre de chronomètre que les capteurs de rétrosignalisation peuvent déclencher; support de LinkS88. Zelm répond maintenant aux pings de la CS2.",
    u"Converti en application 64 bits; support de TCP/IP; beaucoup plus d'accès de programmation mfx/M4 ConfigSpace.",
    u"Le téléchargement de fichiers passe à un accès HTTP 1.1 synchrone; l'accès \"zlibModule\" prêt pour 64 bits; les plus grandes icônes de locomotives de la CS3 avec canal alpha acceptées; les fenêtres de commande demandent l'état stop/go de l'appareil à l'ouverture; la fenêtre \"Spécialement pour CS2\" améliorée, avec plus d'éléments de menu contextuel; l'élément de menu \"Fenêtre\" corrigé.",
    u"Avec une CS3 connectée, la recherche des icônes de locomotives inclut les clés USB et les cartes mémoire insérées; plus de fonctions de téléchargement CS3: la demande du flux de données de configuration par la commande 0x20, et les demandes JSON; l'élément de menu \"Fichier > Ouvrir\" interprète les fichiers texte au format JSON; fenêtres des capteurs: le \"Gerätekenner-ID\" rendu éditable; fenêtre \"CS2Special\": le bouton \"PingAll\" cherche les canaux de configuration automatiquement après une attente de 500 ms; programmation M4: une erreur d'année bissextile corrigée; icônes de fonctions ajoutées; \"Spielewelt-Fahrpulte\" réglé sur CS3 v2.5.1(0); plus tard une lecture mise à jour du fichier CS3 \"devs.json\", et plus de plusieurs fenêtres du même type de flux de données.",
};

// German texts, kept index for index with the other two tables. A caller can pair
// versionTexts(Block::German)[i] with versionLabels()[i] without any lookup. Adding a release
// means adding one entry at the same position in this table, in kFrench, in kEnglish and in
// kLabels.
const Versions kGerman{
    u"Im Oktober 2009 hat sich das Format der Datei \"prefs.cs2\" leicht geändert: der Meta-Tag \"lokId\" wurde durch den neuen Meta-Tag \"name\" ersetzt. Anfang 2010 wurde klar, dass die Backup-Dateien keine unnötigen Nullwerte mehr enthalten, was beim Packen, beim Übertragen per USB und beim Umpacken Zeit spart. Seit Version 0.11 zeigt das Programm deshalb undefinierte Werte als leere Zellen an und schreibt solche leeren Zellen beim Speichern mit \"Sichern\" oder \"Sichern als...\" nicht mehr in die Datei zurück; folglich arbeitet es nur noch mit Backup-Dateien ab CS2-Firmware v1.3.0!",
    u"Neu: Keyboard-Fenster für MM2- und DCC-Zubehör, um die eingehenden Daten leichter zu verfolgen, mit einer kleinen Möglichkeit, Zubehör zu schalten.",
    u"Neu: das Fenster \"CS2-Spezial: Status\" fragt die \"Abfragekanäle\" ab; Nothalt-Befehle für Lokomotiven werden jetzt als \"Geschwindigkeit = 0\" übernommen; der Adressbereich der DCC-Decoder korrigiert; die Sprache \"Portugiesisch\" hinzugefügt.",
    u"Neu: das Fenster \"M4-CV-Programmierung\", erreichbar über den neuen Button \"CV\" in einem Bearbeitungsfenster für \"lokomotive.cs2\", wenn eine mfx/M4-Lok gewählt ist; die Sprachen Dänisch und Norwegisch hinzugefügt.",
    u"Neu: CS2-Dateien aus den Ordnern \"gleisbilder\" (gleisbildseite) und \"lokcvs\" sowie die Dateien \"automatik\" und \"geraete\" hinzugefügt, für die Kompatibilität mit Firmware v2.0.1.",
    u"Neu: Backup-Dateien direkt von der CS2 herunterladen; das Lok-Symbol wird beim Öffnen eines Lok-Steuerfensters von der CS2 geladen; ein eigenes Fenster zum Auslösen von Fahrstraßen.",
    u"Neu: ausgewählte Lok- oder Zubehör-Einträge und einige andere Daten direkt über die UDP- oder TCP/IP-Verbindung in die CS2 hochladen; der aktuelle Füllstand wird angezeigt, wenn der Decoder ihn meldet und die Lok von der CS2 gesteuert wird.",
    u"Neu: ein Stoppuhr-Fenster, das von Rückmeldern ausgelöst werden kann; LinkS88-Rückmelderlisten. Zelm antwortet jetzt auf Pings der CS2.",
    u"Umstellung auf eine 64-Bit-Anwendung; TCP/IP-Unterstützung; viel mehr Zugriff auf die mfx/M4-ConfigSpace-Programmierung.",
    u"Das Herunterladen von Dateien auf synchronen HTTP 1.1-Zugriff umgestellt; der \"zlibModule\"-Zugriff für 64 Bit bereit; größere CS3-Loksymbole mit Alphakanal werden angenommen; Lok-Steuerfenster fragen beim Öffnen die \"Zentrale\" nach ihrem Stop/Go-Zustand; das Fenster \"CS2-Spezial: Status\" überarbeitet, mit mehr Kontextmenü-Punkten; den Menüpunkt \"Fenster\" verbessert.",
    u"Mit angeschlossener CS3 schließt die Suche nach Loksymbolen eingesteckte USB-Sticks und Flash-Medien ein, zum Beispiel die Suchpfade \"/media/usb0/cs3/lokicons\", \"/media/usb1/cs3/lokicons\" und \"/media/sd-mmcblk1p1/cs3/lokicons\"; weitere CS3-Download-Funktionen: die Anforderung des Konfigurationsdatenstroms mit Befehl 0x20 sowie JSON-Anfragen; der Menüpunkt \"Datei > Öffnen\" erkennt Textdateien im JSON-Format; Rückmelderfenster: die \"Gerätekenner-ID\" editierbar; Fenster \"CS2Special\": der Button \"PingAll\" holt nach 500 ms Wartezeit automatisch die Konfigurationskanäle; M4-Programmierung: ein Schaltjahr-Fehler korrigiert; Funktionssymbole hinzugefügt; \"Spielewelt-Fahrpulte\" auf CS3 v2.5.1(0) gesetzt; später ein aktualisiertes Einlesen der CS3-Datei \"devs.json\", und keine mehrfachen Fenster desselben Datenstromtyps mehr.",
};
// clang-format on

} // namespace newsPage

// Returns the one label table shared by every language, so the page shows the same headings
// whichever text table versionTexts picks. The array has static storage at namespace scope, so the
// returned reference stays valid for the whole run and can be kept across calls. Nothing is copied
// or built, and repeated calls yield the same object.
const std::array<const char16_t *, kVersions> &versionLabels()
{
    using namespace newsPage;
    // The unqualified name resolves to newsPage::kLabels through the using-directive just above.
    return kLabels;
}

// Picks the version texts for a language block. Only French and German have their own tables;
// every other block, including Italian, Dutch, Spanish, Portuguese and English, gets the English
// one. Whatever the block, the result has kVersions entries in the same order as versionLabels(),
// so index i of both always describes one release. As with the labels, the reference points to
// static storage.
const std::array<const char16_t *, kVersions> &versionTexts(Block block)
{
    using namespace newsPage;
    // A default label is used instead of one case per language. Any block without its own news
    // texts, and any value outside the listed enumerators, lands on English. For example,
    // Block::Dutch matches neither case and returns kEnglish.
    switch (block) {
    case Block::French: return kFrench;
    case Block::German: return kGerman;
    // The fallback also covers Block::English itself, so it needs no case of its own.
    default: return kEnglish;
    }
}

} // namespace HelpPageTexts
