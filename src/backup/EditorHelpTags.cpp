// The English tags are the program's own. The wording in every other
// language is our translation.
#include "backup/EditorHelpTags.h"

#include "i18n/TextMethod.h"

#include <array>

namespace {

// clang-format off
const std::array<LanguageTexts, EditorHelpTags::kControls> kTags = {{
    {.en = u"insert row above", .fr = u"insérer une ligne au-dessus", .de = u"Zeile oberhalb einfügen",
     .it = u"inserisci una riga sopra", .nl = u"rij erboven invoegen", .sv = u"infoga rad ovanför",
     .es = u"insertar fila encima", .da = u"indsæt række ovenfor", .pt = u"inserir linha acima",
     .no = u"sett inn rad over", .ja = u"上に行を挿入"},
    {.en = u"insert row below", .fr = u"insérer une ligne au-dessous", .de = u"Zeile unterhalb einfügen",
     .it = u"inserisci una riga sotto", .nl = u"rij eronder invoegen", .sv = u"infoga rad nedanför",
     .es = u"insertar fila debajo", .da = u"indsæt række nedenfor", .pt = u"inserir linha abaixo",
     .no = u"sett inn rad under", .ja = u"下に行を挿入"},
    {.en = u"duplicate selected row", .fr = u"dupliquer la ligne sélectionnée", .de = u"ausgewählte Zeile duplizieren",
     .it = u"duplica la riga selezionata", .nl = u"geselecteerde rij dupliceren", .sv = u"duplicera markerad rad",
     .es = u"duplicar la fila seleccionada", .da = u"dupliker valgt række", .pt = u"duplicar a linha selecionada",
     .no = u"dupliser valgt rad", .ja = u"選択した行を複製"},
    {.en = u"delete row"},
    {.en = u"decrease text size"},
    {.en = u"increase text size"},
    {.en = u"show help window"},
    {.en = u"open vehicle in control window", .fr = u"ouvrir le véhicule dans la fenêtre de commande",
     .de = u"Fahrzeug im Steuerungsfenster öffnen", .it = u"apri il veicolo nella finestra di controllo",
     .nl = u"voertuig openen in het bedieningsvenster", .sv = u"öppna fordonet i styrfönstret",
     .es = u"abrir el vehículo en la ventana de control", .da = u"åbn køretøjet i styrevinduet",
     .pt = u"abrir o veículo na janela de controlo", .no = u"åpne kjøretøyet i kontrollvinduet",
     .ja = u"車両をコントロールウィンドウで開く"},
    {.en = u"open vehicle in M4-CV-programming window", .fr = u"ouvrir le véhicule dans la fenêtre de programmation M4-CV",
     .de = u"Fahrzeug im M4-CV-Programmierfenster öffnen", .it = u"apri il veicolo nella finestra di programmazione M4-CV",
     .nl = u"voertuig openen in het M4-CV-programmeervenster", .sv = u"öppna fordonet i M4-CV-programmeringsfönstret",
     .es = u"abrir el vehículo en la ventana de programación M4-CV", .da = u"åbn køretøjet i M4-CV-programmeringsvinduet",
     .pt = u"abrir o veículo na janela de programação M4-CV", .no = u"åpne kjøretøyet i M4-CV-programmeringsvinduet",
     .ja = u"車両をM4-CVプログラミングウィンドウで開く"},
    {.en = u"upload the selected entry/entries directly into the CS2 via UDP- or TCP/IP-connection",
     .fr = u"téléverser la ou les entrées sélectionnées directement dans la CS2 par connexion UDP ou TCP/IP",
     .de = u"ausgewählte(n) Eintrag/Einträge direkt per UDP- oder TCP/IP-Verbindung in die CS2 hochladen",
     .it = u"carica la voce o le voci selezionate direttamente nella CS2 tramite connessione UDP o TCP/IP",
     .nl = u"geselecteerde invoer direct via UDP- of TCP/IP-verbinding naar de CS2 uploaden",
     .sv = u"ladda upp markerad(e) post(er) direkt till CS2 via UDP- eller TCP/IP-anslutning",
     .es = u"cargar la(s) entrada(s) seleccionada(s) directamente en la CS2 mediante conexión UDP o TCP/IP",
     .da = u"upload valgt(e) post(er) direkte til CS2 via UDP- eller TCP/IP-forbindelse",
     .pt = u"carregar a(s) entrada(s) selecionada(s) diretamente na CS2 por ligação UDP ou TCP/IP",
     .no = u"last opp valgt(e) oppføring(er) direkte til CS2 via UDP- eller TCP/IP-tilkobling",
     .ja = u"選択したエントリをUDPまたはTCP/IP接続でCS2に直接アップロード"},
    {.en = u"Drag-reorder is only possible when inline-editing is deactivated",
     .fr = u"Le réordonnancement par glisser n'est possible que lorsque l'édition en ligne est désactivée",
     .de = u"Umsortieren durch Ziehen ist nur möglich, wenn das Bearbeiten in der Zelle ausgeschaltet ist",
     .it = u"Il riordino per trascinamento è possibile solo quando la modifica in linea è disattivata",
     .nl = u"Herschikken door slepen is alleen mogelijk als bewerken in de cel uitgeschakeld is",
     .sv = u"Omordning genom att dra är bara möjlig när redigering i cellen är avstängd",
     .es = u"Reordenar arrastrando solo es posible cuando la edición en línea está desactivada",
     .da = u"Omarrangering ved træk er kun mulig, når redigering i cellen er slået fra",
     .pt = u"Reordenar arrastando só é possível quando a edição na célula está desativada",
     .no = u"Omorganisering ved å dra er bare mulig når redigering i cellen er slått av",
     .ja = u"ドラッグによる並べ替えは、インライン編集がオフのときのみ可能です"},
}};
// clang-format on

} // namespace

namespace EditorHelpTags {

// Looks up the control's entry in kTags by index and hands it to pick with the language.
QString HelpTag(int control, qint64 language)
{
    // Indexes outside 0 to 10, such as -1 or 11, give an empty string instead of reading past the
    // table.
    if (control < 0 || control >= kControls)
        return {};
    // The cast to size_t is done only after the check, so a negative control never turns into a
    // huge index. Entries 3 to 6 fill only .en, while every other entry fills all eleven
    // languages.
    return pick(kTags[size_t(control)], language);
}

// True for the four controls whose kTags entries fill only the English text.
bool IsSharedText(int control)
{
    // Both bounds are inclusive: 3, 4, 5 and 6 give true, 2 and 7 give false.
    return control >= 3 && control <= 6;
}

} // namespace EditorHelpTags
