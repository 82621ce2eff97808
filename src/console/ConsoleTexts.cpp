/*
 * Builds the console window's texts in the chosen language. Each caption or paragraph is a
 * LanguageTexts record with one entry per language, read through pick. forLanguage picks the ASCII
 * or hexadecimal description and hint by mode, fills in the same language's interface name for %1,
 * and builds the help text from that description, the example lines, the padding rules and the
 * caller's firewall advice. notSentNotHexadecimal turns the characters reported by
 * ConsoleSending::charactersNotHexadecimal into the refusal message.
 */
#include "console/ConsoleTexts.h"

#include "i18n/TextMethod.h"

#include <QStringList>

namespace {

using T = LanguageTexts;

// Title, send caption and interface name: French, German, Italian, Dutch,
// Danish, Norwegian and Japanese are the program's long-standing captions;
// Swedish, Spanish and Portuguese are our own wording.
const T kConsoleTitle{.en = u"Sending Command Directly", .fr = u"Transmission directement", .de = u"Befehle senden",
               .it = u"Trasmissione directement", .nl = u"Direct verzendend bevel", .sv = u"Skicka kommandon direkt",
               .es = u"Enviar órdenes directamente", .da = u"Sende befalinger direkte",
               .pt = u"Enviar comandos directamente", .no = u"Sende kommandoene direkte", .ja = u"命令を直接送る"};
// The send button's caption. Every description and the ASCII hint quote this caption in angle
// brackets in the same language, so changing it here leaves those quotes stale unless they change
// too.
const T kSend{.en = u"Send:", .fr = u"Envoie:", .de = u"Sende:", .it = u"Invia:", .nl = u"Verzenden:",
              .sv = u"Skicka:", .es = u"Enviar:", .da = u"Sende:", .pt = u"Enviar:", .no = u"Sende:",
              .ja = u"送りなさい"};
// Inserted for %1 in the descriptions and hints of the same language. The French, Italian, Spanish
// and Portuguese entries include their own article, because their sentences place %1 with no
// article before it.
const T kInterface{.en = u"Ethernet port", .fr = u"l'interface Ethernet", .de = u"Ethernet-Schnittstelle",
                   .it = u"l'interfaccia Ethernet", .nl = u"Ethernet port", .sv = u"Ethernet-porten",
                   .es = u"la interfaz Ethernet", .da = u"Ethernet port", .pt = u"a interface Ethernet",
                   .no = u"Ethernet port", .ja = u"港 Ethernet"};

// Everything below: English as the program has it, every other language our
// own wording. %1 stands for the interface name; the French, Italian, Spanish
// and Portuguese hex descriptions name the interface with a general word.
// clang-format off
const T kAsciiDescription{
    .en = u"Enter ASCII-Text in the input field, press button <Send:> to send the text through the %1 to the controlling device. Its respond will be shown below. The kind of the line-end delimiter can be selected (for the CS1/ECoS -> LF).",
    .fr = u"Entrez un texte ASCII dans le champ de saisie et appuyez sur le bouton <Envoie:> pour envoyer le texte par %1 à l'appareil de commande. Sa réponse s'affiche ci-dessous. Le type de fin de ligne peut être choisi (pour la CS1/ECoS -> LF).",
    .de = u"ASCII-Text in das Eingabefeld eingeben und die Taste <Sende:> drücken, um den Text über die %1 an das steuernde Gerät zu senden. Seine Antwort wird unten angezeigt. Die Art des Zeilenende-Zeichens kann gewählt werden (für die CS1/ECoS -> LF).",
    .it = u"Inserire un testo ASCII nel campo di immissione e premere il pulsante <Invia:> per inviare il testo attraverso %1 all'apparecchio di comando. La sua risposta viene mostrata qui sotto. Il tipo di fine riga può essere scelto (per la CS1/ECoS -> LF).",
    .nl = u"Voer ASCII-tekst in het invoerveld in en druk op de knop <Verzenden:> om de tekst via de %1 naar het besturende apparaat te verzenden. Zijn antwoord wordt hieronder getoond. Het soort regeleinde kan worden gekozen (voor de CS1/ECoS -> LF).",
    .sv = u"Skriv ASCII-text i inmatningsfältet och tryck på knappen <Skicka:> för att skicka texten via %1 till den styrande enheten. Dess svar visas nedan. Typen av radslut kan väljas (för CS1/ECoS -> LF).",
    .es = u"Introduzca un texto ASCII en el campo de entrada y pulse el botón <Enviar:> para enviar el texto por %1 al aparato de mando. Su respuesta se muestra abajo. El tipo de fin de línea se puede elegir (para la CS1/ECoS -> LF).",
    .da = u"Skriv ASCII-tekst i indtastningsfeltet og tryk på knappen <Sende:> for at sende teksten via %1 til den styrende enhed. Dens svar vises nedenfor. Typen af linjeskift kan vælges (for CS1/ECoS -> LF).",
    .pt = u"Introduza um texto ASCII no campo de entrada e prima o botão <Enviar:> para enviar o texto ao aparelho de comando usando %1. A sua resposta é mostrada abaixo. O tipo de fim de linha pode ser escolhido (para a CS1/ECoS -> LF).",
    .no = u"Skriv ASCII-tekst i inntastingsfeltet og trykk på knappen <Sende:> for å sende teksten via %1 til den styrende enheten. Svaret vises nedenfor. Typen linjeskift kan velges (for CS1/ECoS -> LF).",
    .ja = u"入力欄にASCIIテキストを入力し、ボタン<送りなさい>を押すと、テキストが%1を通して制御装置に送られます。その応答は下に表示されます。行末の区切り文字の種類を選択できます（CS1/ECoSの場合 -> LF）。"};
// The ASCII-mode hint. Each entry has exactly one %1. forLanguage returns it only as the hint; it
// never becomes part of the help text.
const T kAsciiHint{
    .en = u"Entered text will be send through the selected %1 as pure ASCII-chars by pressing the button below:",
    .fr = u"Le texte saisi sera envoyé en caractères ASCII purs par %1 choisie en appuyant sur le bouton ci-dessous:",
    .de = u"Der eingegebene Text wird mit der Taste unten als reine ASCII-Zeichen über die gewählte %1 gesendet:",
    .it = u"Premendo il pulsante qui sotto, il testo inserito viene inviato come puri caratteri ASCII attraverso %1 scelta:",
    .nl = u"Met de knop hieronder wordt de ingevoerde tekst als zuivere ASCII-tekens via de gekozen %1 verzonden:",
    .sv = u"Med knappen nedan skickas den inmatade texten som rena ASCII-tecken via den valda %1:",
    .es = u"Al pulsar el botón de abajo, el texto introducido se envía como caracteres ASCII puros por %1 elegida:",
    .da = u"Med knappen nedenfor sendes den indtastede tekst som rene ASCII-tegn via den valgte %1:",
    .pt = u"Ao premir o botão abaixo, o texto introduzido é enviado como caracteres ASCII puros usando %1 escolhida:",
    .no = u"Med knappen nedenfor sendes den inntastede teksten som rene ASCII-tegn via den valgte %1:",
    .ja = u"下のボタンを押すと、入力したテキストが純粋なASCII文字として選択された%1を通して送られます:"};
// The four entries without %1 come back from withInterface's replace unchanged, so the interface
// name is not used in them. Every entry gives the 13-byte packet size that kExampleFrame shows.
const T kHexDescription{
    .en = u"Enter binary data in hexadecimal encoding in the input field, press button <Send:> to send the data through the %1 to the controlling device. Its respond will be shown below. The kind of the line-end delimiter can be selected (for the CS2 -> no delimiter to be added, packet size must be always 13 bytes!).",
    .fr = u"Entrez des données binaires en codage hexadécimal dans le champ de saisie et appuyez sur le bouton <Envoie:> pour envoyer les données par l'interface à l'appareil de commande. Sa réponse s'affiche ci-dessous. Le type de fin de ligne peut être choisi (pour la CS2 -> aucun délimiteur à ajouter, un paquet doit toujours avoir 13 octets!).",
    .de = u"Binärdaten in hexadezimaler Schreibweise in das Eingabefeld eingeben und die Taste <Sende:> drücken, um die Daten über die %1 an das steuernde Gerät zu senden. Seine Antwort wird unten angezeigt. Die Art des Zeilenende-Zeichens kann gewählt werden (für die CS2 -> kein Zeilenende anhängen, ein Paket muss immer 13 Bytes lang sein!).",
    .it = u"Inserire dati binari in codifica esadecimale nel campo di immissione e premere il pulsante <Invia:> per inviare i dati attraverso l'interfaccia all'apparecchio di comando. La sua risposta viene mostrata qui sotto. Il tipo di fine riga può essere scelto (per la CS2 -> nessun delimitatore da aggiungere, un pacchetto deve essere sempre di 13 byte!).",
    .nl = u"Voer binaire gegevens in hexadecimale notatie in het invoerveld in en druk op de knop <Verzenden:> om de gegevens via de %1 naar het besturende apparaat te verzenden. Zijn antwoord wordt hieronder getoond. Het soort regeleinde kan worden gekozen (voor de CS2 -> geen regeleinde toevoegen, een pakket moet altijd 13 bytes lang zijn!).",
    .sv = u"Skriv binära data i hexadecimal form i inmatningsfältet och tryck på knappen <Skicka:> för att skicka data via %1 till den styrande enheten. Dess svar visas nedan. Typen av radslut kan väljas (för CS2 -> inget radslut läggs till, ett paket måste alltid vara 13 byte långt!).",
    .es = u"Introduzca datos binarios en codificación hexadecimal en el campo de entrada y pulse el botón <Enviar:> para enviar los datos por la interfaz al aparato de mando. Su respuesta se muestra abajo. El tipo de fin de línea se puede elegir (para la CS2 -> no añadir delimitador, ¡un paquete debe tener siempre 13 bytes!).",
    .da = u"Skriv binære data i hexadecimal form i indtastningsfeltet og tryk på knappen <Sende:> for at sende data via %1 til den styrende enhed. Dens svar vises nedenfor. Typen af linjeskift kan vælges (for CS2 -> intet linjeskift tilføjes, en pakke skal altid være 13 byte lang!).",
    .pt = u"Introduza dados binários em codificação hexadecimal no campo de entrada e prima o botão <Enviar:> para enviar os dados pela interface ao aparelho de comando. A sua resposta é mostrada abaixo. O tipo de fim de linha pode ser escolhido (para a CS2 -> não acrescentar delimitador, um pacote deve ter sempre 13 bytes!).",
    .no = u"Skriv binære data i heksadesimal form i inntastingsfeltet og trykk på knappen <Sende:> for å sende dataene via %1 til den styrende enheten. Svaret vises nedenfor. Typen linjeskift kan velges (for CS2 -> ikke legg til linjeskift, en pakke må alltid være 13 byte lang!).",
    .ja = u"入力欄に16進数で符号化されたバイナリデータを入力し、ボタン<送りなさい>を押すと、データが%1を通して制御装置に送られます。その応答は下に表示されます。行末の区切り文字の種類を選択できます（CS2の場合 -> 区切り文字は追加しない、パケットは常に13バイトでなければなりません！）。"};
// The hex-mode hint. Each entry contains %1 once, so the interface name appears exactly once; like
// the ASCII hint, it stays out of the help text.
const T kHexHint{
    .en = u"By pressing the button below, the entered hexadecimal data will be send as pure binary data through the selected %1:",
    .fr = u"En appuyant sur le bouton ci-dessous, les données hexadécimales saisies seront envoyées en données binaires pures par %1 choisie:",
    .de = u"Mit der Taste unten werden die eingegebenen hexadezimalen Daten als reine Binärdaten über die gewählte %1 gesendet:",
    .it = u"Premendo il pulsante qui sotto, i dati esadecimali inseriti vengono inviati come puri dati binari attraverso %1 scelta:",
    .nl = u"Met de knop hieronder worden de ingevoerde hexadecimale gegevens als zuivere binaire gegevens via de gekozen %1 verzonden:",
    .sv = u"Med knappen nedan skickas de inmatade hexadecimala data som rena binära data via den valda %1:",
    .es = u"Al pulsar el botón de abajo, los datos hexadecimales introducidos se envían como datos binarios puros por %1 elegida:",
    .da = u"Med knappen nedenfor sendes de indtastede hexadecimale data som rene binære data via den valgte %1:",
    .pt = u"Ao premir o botão abaixo, os dados hexadecimais introduzidos são enviados como dados binários puros usando %1 escolhida:",
    .no = u"Med knappen nedenfor sendes de inntastede heksadesimale dataene som rene binære data via den valgte %1:",
    .ja = u"下のボタンを押すと、入力した16進数のデータが純粋なバイナリデータとして選択された%1を通して送られます:"};
// Returned as they stand by forLanguage; none has a placeholder to fill.
const T kAppendCR{
    .en = u"append CR-char to the text when sending", .fr = u"ajouter le caractère CR au texte à l'envoi",
    .de = u"beim Senden ein CR-Zeichen an den Text anhängen", .it = u"aggiungere il carattere CR al testo durante l'invio",
    .nl = u"bij het verzenden een CR-teken aan de tekst toevoegen", .sv = u"lägg till ett CR-tecken till texten vid sändning",
    .es = u"añadir el carácter CR al texto al enviar", .da = u"tilføj et CR-tegn til teksten ved afsendelse",
    .pt = u"acrescentar o carácter CR ao texto ao enviar", .no = u"legg til et CR-tegn til teksten ved sending",
    .ja = u"送信時にテキストにCR文字を付け加える"};
const T kAppendLF{
    .en = u"append LF-char to the text when sending", .fr = u"ajouter le caractère LF au texte à l'envoi",
    .de = u"beim Senden ein LF-Zeichen an den Text anhängen", .it = u"aggiungere il carattere LF al testo durante l'invio",
    .nl = u"bij het verzenden een LF-teken aan de tekst toevoegen", .sv = u"lägg till ett LF-tecken till texten vid sändning",
    .es = u"añadir el carácter LF al texto al enviar", .da = u"tilføj et LF-tegn til teksten ved afsendelse",
    .pt = u"acrescentar o carácter LF ao texto ao enviar", .no = u"legg til et LF-tegn til teksten ved sending",
    .ja = u"送信時にテキストにLF文字を付け加える"};
const T kAppendXOR{
    .en = u"append XOR-complement to the binary input when sending",
    .fr = u"ajouter le complément XOR aux données binaires à l'envoi",
    .de = u"beim Senden das XOR-Komplement an die Binärdaten anhängen",
    .it = u"aggiungere il complemento XOR ai dati binari durante l'invio",
    .nl = u"bij het verzenden het XOR-complement aan de binaire invoer toevoegen",
    .sv = u"lägg till XOR-komplementet till binära data vid sändning",
    .es = u"añadir el complemento XOR a los datos binarios al enviar",
    .da = u"tilføj XOR-komplementet til de binære data ved afsendelse",
    .pt = u"acrescentar o complemento XOR aos dados binários ao enviar",
    .no = u"legg til XOR-komplementet til de binære dataene ved sending",
    .ja = u"送信時にバイナリ入力にXOR補数を付け加える"};
// A label only. The asciiMode argument of forLanguage, not this text, decides which description
// and hint are returned.
const T kModeLabel{
    .en = u"Data entering- and display-mode:", .fr = u"Mode de saisie et d'affichage:",
    .de = u"Eingabe- und Anzeigemodus:", .it = u"Modo di immissione e di visualizzazione:",
    .nl = u"Invoer- en weergavemodus:", .sv = u"Inmatnings- och visningsläge:",
    .es = u"Modo de entrada y de visualización:", .da = u"Indtastnings- og visningstilstand:",
    .pt = u"Modo de entrada e de visualização:", .no = u"Inntastings- og visningsmodus:",
    .ja = u"データの入力および表示モード:"};
// Heading of the example block in the help text. Two CRs follow it before the first example line.
const T kExamplesHeading{
    .en = u"Examples for the input of hexadecimal-coded commands using the CS2:",
    .fr = u"Exemples de saisie de commandes en codage hexadécimal pour la CS2:",
    .de = u"Beispiele für die Eingabe hexadezimal geschriebener Befehle an die CS2:",
    .it = u"Esempi di immissione di comandi in codifica esadecimale per la CS2:",
    .nl = u"Voorbeelden voor de invoer van hexadecimaal geschreven bevelen aan de CS2:",
    .sv = u"Exempel på inmatning av hexadecimalt skrivna kommandon till CS2:",
    .es = u"Ejemplos de entrada de órdenes en codificación hexadecimal para la CS2:",
    .da = u"Eksempler på indtastning af hexadecimalt skrevne kommandoer til CS2:",
    .pt = u"Exemplos de entrada de comandos em codificação hexadecimal para a CS2:",
    .no = u"Eksempler på inntasting av heksadesimalt skrevne kommandoer til CS2:",
    .ja = u"CS2への16進数で符号化された命令の入力例:"};
// Comes after the example lines and a blank line, and kExampleFrame follows it. The help therefore
// reads: each of these lines is the same byte sequence, namely this frame.
const T kExamplesClosing{
    .en = u"is in each case the same byte sequence which will be sent to the CS2",
    .fr = u"est à chaque fois la même suite d'octets, qui sera envoyée à la CS2",
    .de = u"ist jeweils dieselbe Bytefolge, die an die CS2 gesendet wird",
    .it = u"è ogni volta la stessa sequenza di byte che viene inviata alla CS2",
    .nl = u"is telkens dezelfde reeks bytes die naar de CS2 wordt verzonden",
    .sv = u"är i varje fall samma bytesekvens som skickas till CS2",
    .es = u"es en cada caso la misma secuencia de bytes que se enviará a la CS2",
    .da = u"er i hvert tilfælde den samme bytefølge, som sendes til CS2",
    .pt = u"é em cada caso a mesma sequência de bytes que será enviada à CS2",
    .no = u"er i hvert tilfelle den samme bytesekvensen som sendes til CS2",
    .ja = u"はいずれも、CS2に送られる同じバイト列です"};
// The last translated paragraph of the help, placed just before the firewall advice. It explains
// why the last example line may leave out the final zero byte.
const T kPaddingRules{
    .en = u"Missing zero bytes at the end will be added automatically, until the instruction is 13 bytes long. Additional trailing bytes will be cut off. If blank-chars are inserted between the bytes, leading zeros can be omitted.",
    .fr = u"Les octets nuls manquants à la fin sont ajoutés automatiquement jusqu'à ce que la commande compte 13 octets. Les octets en trop à la fin sont coupés. Si des espaces séparent les octets, les zéros de tête peuvent être omis.",
    .de = u"Fehlende Null-Bytes am Ende werden automatisch ergänzt, bis der Befehl 13 Bytes lang ist. Überzählige Bytes am Ende werden abgeschnitten. Stehen Leerzeichen zwischen den Bytes, können führende Nullen entfallen.",
    .it = u"I byte zero mancanti alla fine vengono aggiunti automaticamente finché il comando è lungo 13 byte. I byte in più alla fine vengono tagliati. Se tra i byte ci sono spazi, gli zeri iniziali possono essere omessi.",
    .nl = u"Ontbrekende nulbytes aan het einde worden automatisch aangevuld tot het bevel 13 bytes lang is. Overtollige bytes aan het einde worden afgesneden. Staan er spaties tussen de bytes, dan mogen voorloopnullen wegvallen.",
    .sv = u"Saknade nollbyte i slutet läggs till automatiskt tills kommandot är 13 byte långt. Överflödiga byte i slutet skärs bort. Står det blanksteg mellan byten kan inledande nollor utelämnas.",
    .es = u"Los bytes cero que faltan al final se añaden automáticamente hasta que la orden tenga 13 bytes. Los bytes sobrantes al final se cortan. Si hay espacios entre los bytes, se pueden omitir los ceros a la izquierda.",
    .da = u"Manglende nulbytes i slutningen tilføjes automatisk, indtil kommandoen er 13 byte lang. Overskydende bytes i slutningen skæres af. Står der mellemrum mellem bytene, kan foranstillede nuller udelades.",
    .pt = u"Os bytes zero em falta no fim são acrescentados automaticamente até o comando ter 13 bytes. Os bytes a mais no fim são cortados. Se houver espaços entre os bytes, os zeros à esquerda podem ser omitidos.",
    .no = u"Manglende nullbyte på slutten legges til automatisk til kommandoen er 13 byte lang. Overflødige byte på slutten kuttes av. Står det mellomrom mellom bytene, kan innledende nuller utelates.",
    .ja = u"末尾に足りないゼロのバイトは、命令が13バイトになるまで自動的に追加されます。余分な末尾のバイトは切り捨てられます。バイトの間に空白を入れる場合は、先頭のゼロを省略できます。"};
// clang-format on

// One frame written five ways: blanks, a dropped leading zero, and in the last
// line the trailing zero byte left out.
constexpr const char16_t *kExampleLines[] = {
    u"000e6f6a 7 00 00 40 01 0c 4f 1a 00",
    u"000e6f6a 07 00 00 40 01 0c 4f 1a 00",
    u"000e6f6a07000040010c4f1a00",
    u"000e 6f6a 0700 00 4001 0c4f 1a00",
    u"000e 6f6a 0700 00 4001 0c4f 1a",
};
// Thirteen pairs. Read by ConsoleApp::HexToString, the first example line gives these 13 bytes
// (the lone 7 after a blank becomes 0x07), and the third gives them from 26 digits in a row. The
// last line stops at 1a, so it gives 12 bytes; the thirteenth is the zero byte the padding rules
// describe.
constexpr const char16_t *kExampleFrame = u"00 0e 6f 6a 07 00 00 40 01 0c 4f 1a 00";

// Our own text in every language.
const T kNotSentNotHexadecimal{
    .en = u"Not sent, not hexadecimal: %1", .fr = u"Non envoyé, pas hexadécimal : %1",
    .de = u"Nicht gesendet, nicht hexadezimal: %1", .it = u"Non inviato, non esadecimale: %1",
    .nl = u"Niet verzonden, niet hexadecimaal: %1", .sv = u"Inte skickat, inte hexadecimalt: %1",
    .es = u"No enviado, no hexadecimal: %1", .da = u"Ikke sendt, ikke hexadecimalt: %1",
    .pt = u"Não enviado, não hexadecimal: %1", .no = u"Ikke sendt, ikke heksadesimalt: %1",
    .ja = u"送信していません。16進数ではない文字: %1"};

// Replaces every literal %1 instead of using QString::arg. An entry without %1 therefore comes
// back unchanged, and no other percent sequence in the text is read as a placeholder.
QString withInterface(const LanguageTexts &texts, qint64 language, const QString &interfaceName)
{
    // Works on the QString that pick gives for this language. Other languages' entries are never
    // consulted here.
    return pick(texts, language).replace(QStringLiteral("%1"), interfaceName);
}

} // namespace

// Builds every text anew for one language and one mode on each call; nothing is kept between
// calls.
ConsoleTexts::Texts ConsoleTexts::forLanguage(qint64 language, bool asciiMode, const QString &firewallAdvice)
{
    // Fetched once, in the same language as the sentences it goes into, and reused for both
    // description and hint.
    const QString interfaceName = pick(kInterface, language);
    Texts t;
    t.title = pick(kConsoleTitle, language);
    // The mode chooses description and hint together, so a window never shows the ASCII
    // description beside the hex hint. The help text below reuses this description as its first
    // paragraph.
    if (asciiMode) {
        t.modeDescription = withInterface(kAsciiDescription, language, interfaceName);
        t.hint = withInterface(kAsciiHint, language, interfaceName);
    } else {
        t.modeDescription = withInterface(kHexDescription, language, interfaceName);
        t.hint = withInterface(kHexHint, language, interfaceName);
    }
    t.sendCaption = pick(kSend, language);
    t.appendCR = pick(kAppendCR, language);
    t.appendLF = pick(kAppendLF, language);
    t.appendXOR = pick(kAppendXOR, language);
    t.modeLabel = pick(kModeLabel, language);

    // Paragraphs are separated by two CR characters and lines by one; no LF is used. For example,
    // the help begins with the description, CR, CR, the heading, CR, CR, then each example line
    // followed by one CR.
    const QChar cr(u'\r');
    const QString paragraph(2, cr);
    QString help = t.modeDescription + paragraph + pick(kExamplesHeading, language) + paragraph;
    for (const char16_t *line : kExampleLines)
        help += QString::fromUtf16(line) + cr;
    // This extra CR, after the last example line's own CR, leaves one empty line before the
    // closing sentence.
    help += cr;
    help += pick(kExamplesClosing, language) + paragraph + QString::fromUtf16(kExampleFrame) + paragraph;
    // firewallAdvice is appended unchanged as the final paragraph, after a CR pair. No %1 in it is
    // replaced.
    help += pick(kPaddingRules, language) + paragraph + firewallAdvice;
    t.helpText = help;
    return t;
}

// Names each reported character for display. Printable non-space characters appear as themselves;
// every other character appears as U+ followed by at least four uppercase hex digits. The names
// are joined by single blanks.
QString ConsoleTexts::notSentNotHexadecimal(qint64 language, const QString &characters)
{
    QStringList named;
    // toUcs4 walks code points, so a character above 0xFFFF, which charactersNotHexadecimal
    // reports as one, is also named as one rather than as two surrogate halves.
    for (const char32_t c : characters.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        // Space characters must be spelled out because the names are joined by blanks. A no-break
        // space, for example, becomes U+00A0, and a control character 0x07 becomes U+0007.
        const bool prints = QChar::isPrint(c) && !QChar::isSpace(c);
        // The width of 4 is only a minimum and toUpper makes the hex digits uppercase: 0xAD gives
        // U+00AD, and 0xE0001 gives the five-digit U+E0001.
        named << (prints ? text : QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    // The joined names replace the single %1 of the message. For example, input "g" followed by a
    // no-break space gives "Not sent, not hexadecimal: g U+00A0" in English.
    return pick(kNotSentNotHexadecimal, language).replace(QStringLiteral("%1"), named.join(QLatin1Char(' ')));
}
