// The program's own messages, a row per text and a language per column, in
// the order of the list in OwnTexts.h. The traffic log keeps its direction
// marker "out:" in every language, as the log's other lines do.
#include "i18n/OwnTexts.h"

namespace {

namespace rows {
// clang-format off
constexpr LanguageTexts SaveChangesBeforeQuitting{
    .en = u"Do you want to save the changes to \u201C%1\u201D before quitting?",
    .fr = u"Voulez-vous enregistrer les modifications de \u00AB\u00A0%1\u00A0\u00BB avant de quitter ?",
    .de = u"Möchten Sie die Änderungen an \u201E%1\u201C vor dem Beenden sichern?",
    .it = u"Salvare le modifiche a \u201C%1\u201D prima di uscire?",
    .nl = u"Wilt u de wijzigingen in \u201C%1\u201D opslaan voordat u afsluit?",
    .sv = u"Vill du spara ändringarna i \u201D%1\u201D innan du avslutar?",
    .es = u"¿Desea guardar los cambios de \u201C%1\u201D antes de salir?",
    .da = u"Vil du gemme ændringerne i \u201C%1\u201D, før du afslutter?",
    .pt = u"Deseja guardar as alterações a \u201C%1\u201D antes de sair?",
    .no = u"Vil du lagre endringene i \u00AB%1\u00BB før du avslutter?",
    .ja = u"終了する前に「%1」の変更を保存しますか？",
};
// Button labels without placeholders, to be used together with SaveChangesBeforeQuitting. German
// "Sichern" matches the FileSave menu caption, while Italian uses "Salva" here and "Registra" in
// the menu.
constexpr LanguageTexts SaveButton{
    .en = u"Save", .fr = u"Enregistrer", .de = u"Sichern", .it = u"Salva", .nl = u"Opslaan", .sv = u"Spara",
    .es = u"Guardar", .da = u"Gem", .pt = u"Guardar", .no = u"Lagre", .ja = u"保存",
};
// The label for the choice that quits without saving. Several languages say "do not save" rather
// than a single verb, so it is longer than SaveButton in those columns.
constexpr LanguageTexts DiscardButton{
    .en = u"Discard", .fr = u"Ne pas enregistrer", .de = u"Verwerfen", .it = u"Non salvare", .nl = u"Niet opslaan",
    .sv = u"Spara inte", .es = u"No guardar", .da = u"Gem ikke", .pt = u"Não guardar", .no = u"Ikke lagre",
    .ja = u"保存しない",
};
// %1 takes the cause, and the text starts in lower case. All columns except Japanese end with " ."
// after the placeholder; the Japanese one ends at %1.
constexpr LanguageTexts ErrorWhenSavingFile{
    .en = u"error when saving file: %1 .",
    .fr = u"erreur lors de l'enregistrement du fichier : %1 .",
    .de = u"Fehler beim Sichern der Datei: %1 .",
    .it = u"errore durante il salvataggio del file: %1 .",
    .nl = u"fout bij het opslaan van het bestand: %1 .",
    .sv = u"fel när filen sparades: %1 .",
    .es = u"error al guardar el archivo: %1 .",
    .da = u"fejl ved lagring af filen: %1 .",
    .pt = u"erro ao guardar o ficheiro: %1 .",
    .no = u"feil ved lagring av filen: %1 .",
    .ja = u"ファイルの保存中にエラーが発生しました: %1",
};
// It has no placeholder, no final stop and a lower-case start in every column.
constexpr LanguageTexts FolderHasThatName{
    .en = u"a folder has that name",
    .fr = u"un dossier porte ce nom",
    .de = u"ein Ordner trägt diesen Namen",
    .it = u"una cartella ha questo nome",
    .nl = u"een map heeft die naam",
    .sv = u"en mapp har det namnet",
    .es = u"una carpeta tiene ese nombre",
    .da = u"en mappe har det navn",
    .pt = u"uma pasta tem esse nome",
    .no = u"en mappe har det navnet",
    .ja = u"同じ名前のフォルダーがあります",
};
// %1 takes the cause. The wording matches BackupCopyNotMade, and in the same way the Japanese
// column leaves out the trailing " .".
constexpr LanguageTexts BackupCopyNotReplaced{
    .en = u"the backup copy could not be replaced: %1 .",
    .fr = u"la copie de sauvegarde n'a pas pu être remplacée : %1 .",
    .de = u"die Sicherungskopie konnte nicht ersetzt werden: %1 .",
    .it = u"non è stato possibile sostituire la copia di riserva: %1 .",
    .nl = u"de reservekopie kon niet worden vervangen: %1 .",
    .sv = u"säkerhetskopian kunde inte ersättas: %1 .",
    .es = u"no se pudo reemplazar la copia de seguridad: %1 .",
    .da = u"sikkerhedskopien kunne ikke erstattes: %1 .",
    .pt = u"não foi possível substituir a cópia de segurança: %1 .",
    .no = u"sikkerhetskopien kunne ikke erstattes: %1 .",
    .ja = u"バックアップコピーを置き換えられませんでした: %1",
};
// Same form as BackupCopyNotReplaced: the cause goes into %1, and Japanese alone ends without "
// .".
constexpr LanguageTexts BackupCopyNotMade{
    .en = u"the backup copy could not be made: %1 .",
    .fr = u"la copie de sauvegarde n'a pas pu être créée : %1 .",
    .de = u"die Sicherungskopie konnte nicht angelegt werden: %1 .",
    .it = u"non è stato possibile creare la copia di riserva: %1 .",
    .nl = u"de reservekopie kon niet worden gemaakt: %1 .",
    .sv = u"säkerhetskopian kunde inte skapas: %1 .",
    .es = u"no se pudo crear la copia de seguridad: %1 .",
    .da = u"sikkerhedskopien kunne ikke oprettes: %1 .",
    .pt = u"não foi possível criar a cópia de segurança: %1 .",
    .no = u"sikkerhetskopien kunne ikke lages: %1 .",
    .ja = u"バックアップコピーを作成できませんでした: %1",
};
// A full two-sentence message with no placeholder. Every column says that the settings from the
// broken entry onward keep their defaults, so only settings before that entry were taken from the
// file.
constexpr LanguageTexts PreferencesFileDamaged{
    .en = u"Preferences file is damaged: an entry ends without its value. The settings from that entry on keep their defaults.",
    .fr = u"Le fichier de préférences est endommagé : une entrée se termine sans sa valeur. Les réglages à partir de cette entrée gardent leurs valeurs par défaut.",
    .de = u"Die Einstellungsdatei ist beschädigt: ein Eintrag endet ohne seinen Wert. Die Einstellungen ab diesem Eintrag behalten ihre Vorgaben.",
    .it = u"Il file delle preferenze è danneggiato: una voce termina senza il suo valore. Le impostazioni a partire da quella voce mantengono i valori predefiniti.",
    .nl = u"Het voorkeurenbestand is beschadigd: een item eindigt zonder zijn waarde. De instellingen vanaf dat item houden hun standaardwaarden.",
    .sv = u"Inställningsfilen är skadad: en post slutar utan sitt värde. Inställningarna från och med den posten behåller sina standardvärden.",
    .es = u"El archivo de preferencias está dañado: una entrada termina sin su valor. Los ajustes a partir de esa entrada conservan sus valores predeterminados.",
    .da = u"Indstillingsfilen er beskadiget: en post slutter uden sin værdi. Indstillingerne fra og med den post beholder deres standardværdier.",
    .pt = u"O ficheiro de preferências está danificado: uma entrada termina sem o seu valor. As definições a partir dessa entrada mantêm os valores predefinidos.",
    .no = u"Innstillingsfilen er skadet: en oppføring slutter uten sin verdi. Innstillingene fra og med den oppføringen beholder standardverdiene.",
    .ja = u"設定ファイルが破損しています: 値のない項目があります。その項目以降の設定は既定値のままです。",
};
// %1 takes whatever follows the colon. Every column keeps the same "Error:" prefix form as
// MfxInvalidHexBytes.
constexpr LanguageTexts MfxNotWrittenCompletely{
    .en = u"Error: not written completely: %1",
    .fr = u"Erreur : écriture incomplète : %1",
    .de = u"Fehler: nicht vollständig geschrieben: %1",
    .it = u"Errore: scrittura incompleta: %1",
    .nl = u"Fout: niet volledig geschreven: %1",
    .sv = u"Fel: inte fullständigt skrivet: %1",
    .es = u"Error: escritura incompleta: %1",
    .da = u"Fejl: ikke skrevet fuldstændigt: %1",
    .pt = u"Erro: escrita incompleta: %1",
    .no = u"Feil: ikke fullstendig skrevet: %1",
    .ja = u"エラー: 書き込みが完了していません: %1",
};
// "Byte E" and "index 5" stay as they are in every column, Japanese included; only the surrounding
// words are translated. %1 comes last in every column.
constexpr LanguageTexts MfxFifthByteNotWritten{
    .en = u"Byte E (index 5) not written, choose the decoder type: %1",
    .fr = u"Octet E (index 5) non écrit, choisissez le type de décodeur : %1",
    .de = u"Byte E (Index 5) nicht geschrieben, Decodertyp wählen: %1",
    .it = u"Byte E (indice 5) non scritto, scegliere il tipo di decoder: %1",
    .nl = u"Byte E (index 5) niet geschreven, kies het decodertype: %1",
    .sv = u"Byte E (index 5) inte skriven, välj dekodertyp: %1",
    .es = u"Byte E (índice 5) no escrito, elija el tipo de decodificador: %1",
    .da = u"Byte E (indeks 5) ikke skrevet, vælg dekodertypen: %1",
    .pt = u"Byte E (índice 5) não escrito, escolha o tipo de descodificador: %1",
    .no = u"Byte E (indeks 5) ikke skrevet, velg dekodertypen: %1",
    .ja = u"バイトE（インデックス5）は書き込まれていません。デコーダーの種類を選んでください: %1",
};
// No placeholder; it shares its "Error:" prefix form with MfxNotWrittenCompletely.
constexpr LanguageTexts MfxInvalidHexBytes{
    .en = u"Error: invalid hex bytes",
    .fr = u"Erreur : octets hexadécimaux non valides",
    .de = u"Fehler: ungültige Hex-Bytes",
    .it = u"Errore: byte esadecimali non validi",
    .nl = u"Fout: ongeldige hexbytes",
    .sv = u"Fel: ogiltiga hexbyte",
    .es = u"Error: bytes hexadecimales no válidos",
    .da = u"Fejl: ugyldige hex-bytes",
    .pt = u"Erro: bytes hexadecimais inválidos",
    .no = u"Feil: ugyldige heksbyte",
    .ja = u"エラー: 無効な16進バイト",
};
// %1 is the name of the upload in straight double quotes, which every column keeps, and %2 the
// reason. Both appear in the same order in every column.
constexpr LanguageTexts UploadNotSent{
    .en = u"Upload of \"%1\" not sent: %2",
    .fr = u"Téléversement de \"%1\" non envoyé : %2",
    .de = u"Hochladen von \"%1\" nicht gesendet: %2",
    .it = u"Caricamento di \"%1\" non inviato: %2",
    .nl = u"Upload van \"%1\" niet verzonden: %2",
    .sv = u"Uppladdningen av \"%1\" skickades inte: %2",
    .es = u"Carga de \"%1\" no enviada: %2",
    .da = u"Upload af \"%1\" ikke sendt: %2",
    .pt = u"Carregamento de \"%1\" não enviado: %2",
    .no = u"Opplasting av \"%1\" ikke sendt: %2",
    .ja = u"\"%1\" のアップロードは送信されませんでした: %2",
};
// No placeholder. The text says that a second upload is refused while one is still being sent.
constexpr LanguageTexts UploadRefusedWhileSending{
    .en = u"Upload refused: another upload is still being sent",
    .fr = u"Téléversement refusé : un autre téléversement est encore en cours d'envoi",
    .de = u"Hochladen abgelehnt: ein anderes Hochladen wird noch gesendet",
    .it = u"Caricamento rifiutato: un altro caricamento è ancora in corso di invio",
    .nl = u"Upload geweigerd: een andere upload wordt nog verzonden",
    .sv = u"Uppladdning avvisad: en annan uppladdning skickas fortfarande",
    .es = u"Carga rechazada: todavía se está enviando otra carga",
    .da = u"Upload afvist: en anden upload er stadig ved at blive sendt",
    .pt = u"Carregamento recusado: outro carregamento ainda está a ser enviado",
    .no = u"Opplasting avvist: en annen opplasting sendes fortsatt",
    .ja = u"アップロードは拒否されました: 別のアップロードを送信中です",
};
// A lower-case clause with no placeholder and no final stop, in the same style as
// FolderHasThatName.
constexpr LanguageTexts UploadStreamNotSent{
    .en = u"the data stream could not be sent",
    .fr = u"le flux de données n'a pas pu être envoyé",
    .de = u"der Datenstrom konnte nicht gesendet werden",
    .it = u"non è stato possibile inviare il flusso di dati",
    .nl = u"de gegevensstroom kon niet worden verzonden",
    .sv = u"dataströmmen kunde inte skickas",
    .es = u"no se pudo enviar el flujo de datos",
    .da = u"datastrømmen kunne ikke sendes",
    .pt = u"não foi possível enviar o fluxo de dados",
    .no = u"datastrømmen kunne ikke sendes",
    .ja = u"データストリームを送信できませんでした",
};
// A lower-case clause with no placeholder. "UDP" and "TCP" stay untranslated in every column.
constexpr LanguageTexts UploadNoReadyLink{
    .en = u"no ready UDP or TCP link to the central unit",
    .fr = u"aucune liaison UDP ou TCP prête vers la centrale",
    .de = u"keine bereite UDP- oder TCP-Verbindung zur Zentrale",
    .it = u"nessun collegamento UDP o TCP pronto verso la centrale",
    .nl = u"geen gereedstaande UDP- of TCP-verbinding met de centrale",
    .sv = u"ingen färdig UDP- eller TCP-förbindelse till centralenheten",
    .es = u"ningún enlace UDP o TCP listo con la central",
    .da = u"ingen klar UDP- eller TCP-forbindelse til centralenheden",
    .pt = u"nenhuma ligação UDP ou TCP pronta para a central",
    .no = u"ingen klar UDP- eller TCP-forbindelse til sentralenheten",
    .ja = u"セントラルユニットへのUDPまたはTCP接続が準備できていません",
};
// %1 is the number of seconds and %2 the source in every column. Japanese puts %2 before %1, so
// the text must be filled by placeholder number, not by position. For example, 5 and "host" give
// "host から 5 秒以内…" in Japanese and "no answer within 5 s from host" in English.
constexpr LanguageTexts HttpNoAnswer{
    .en = u"no answer within %1 s from %2",
    .fr = u"pas de réponse en %1 s de %2",
    .de = u"keine Antwort innerhalb von %1 s von %2",
    .it = u"nessuna risposta entro %1 s da %2",
    .nl = u"geen antwoord binnen %1 s van %2",
    .sv = u"inget svar inom %1 s från %2",
    .es = u"sin respuesta en %1 s de %2",
    .da = u"intet svar inden for %1 s fra %2",
    .pt = u"sem resposta em %1 s de %2",
    .no = u"ikke noe svar innen %1 s fra %2",
    .ja = u"%2 から %1 秒以内に応答がありません",
};
// %1 is the source. Like HttpAnswerUnreadable, every column states both that the answer came in
// incomplete and that it was not taken.
constexpr LanguageTexts HttpAnswerNotWhole{
    .en = u"the answer from %1 did not arrive whole and was not taken",
    .fr = u"la réponse de %1 n'est pas arrivée entière et n'a pas été prise",
    .de = u"die Antwort von %1 kam nicht vollständig an und wurde nicht übernommen",
    .it = u"la risposta di %1 non è arrivata completa e non è stata accettata",
    .nl = u"het antwoord van %1 kwam niet volledig aan en is niet overgenomen",
    .sv = u"svaret från %1 kom inte fram helt och togs inte emot",
    .es = u"la respuesta de %1 no llegó completa y no se ha aceptado",
    .da = u"svaret fra %1 kom ikke helt frem og blev ikke modtaget",
    .pt = u"a resposta de %1 não chegou completa e não foi aceite",
    .no = u"svaret fra %1 kom ikke fram i sin helhet og ble ikke tatt imot",
    .ja = u"%1 からの応答が完全に届かなかったため、受け取りませんでした",
};
// %1 is the source, and it appears once in every column. The text says the answer was not taken
// because it could not be read as a web page.
constexpr LanguageTexts HttpAnswerUnreadable{
    .en = u"the answer from %1 could not be read as a web page and was not taken",
    .fr = u"la réponse de %1 n'a pas pu être lue comme une page web et n'a pas été prise",
    .de = u"die Antwort von %1 ließ sich nicht als Webseite lesen und wurde nicht übernommen",
    .it = u"la risposta di %1 non è leggibile come pagina web e non è stata accettata",
    .nl = u"het antwoord van %1 kon niet als webpagina worden gelezen en is niet overgenomen",
    .sv = u"svaret från %1 kunde inte läsas som en webbsida och togs inte emot",
    .es = u"la respuesta de %1 no se pudo leer como página web y no se ha aceptado",
    .da = u"svaret fra %1 kunne ikke læses som en webside og blev ikke modtaget",
    .pt = u"a resposta de %1 não pôde ser lida como página web e não foi aceite",
    .no = u"svaret fra %1 kunne ikke leses som en nettside og ble ikke tatt imot",
    .ja = u"%1 からの応答をウェブページとして読み取れなかったため、受け取りませんでした",
};
// %1 is the device and %2 the list limit. The message also states that events of further new
// devices are dropped, so it describes a lasting state and not a single failure.
constexpr LanguageTexts SensorListLimitReached{
    .en = u"No feedback sensor list made for device %1: the limit of %2 lists is reached, events of further new devices are dropped",
    .fr = u"Aucune liste de capteurs créée pour l'appareil %1 : la limite de %2 listes est atteinte, les événements d'autres nouveaux appareils sont ignorés",
    .de = u"Keine Rückmelderliste für Gerät %1 angelegt: die Grenze von %2 Listen ist erreicht, Ereignisse weiterer neuer Geräte werden verworfen",
    .it = u"Nessun elenco di sensori creato per il dispositivo %1: è stato raggiunto il limite di %2 elenchi, gli eventi di altri nuovi dispositivi vengono scartati",
    .nl = u"Geen lijst met terugmelders gemaakt voor apparaat %1: de grens van %2 lijsten is bereikt, gebeurtenissen van verdere nieuwe apparaten worden genegeerd",
    .sv = u"Ingen lista med återkopplingsgivare skapad för enhet %1: gränsen på %2 listor är nådd, händelser från ytterligare nya enheter kastas",
    .es = u"No se ha creado ninguna lista de sensores para el dispositivo %1: se ha alcanzado el límite de %2 listas, se descartan los eventos de otros dispositivos nuevos",
    .da = u"Ingen liste med tilbagemeldere oprettet for enhed %1: grænsen på %2 lister er nået, hændelser fra yderligere nye enheder kasseres",
    .pt = u"Nenhuma lista de sensores criada para o dispositivo %1: o limite de %2 listas foi atingido, os eventos de outros dispositivos novos são descartados",
    .no = u"Ingen liste med tilbakemeldere laget for enhet %1: grensen på %2 lister er nådd, hendelser fra flere nye enheter forkastes",
    .ja = u"デバイス %1 のフィードバックセンサーリストは作成されませんでした: リストの上限 %2 に達したため、新しいデバイスのイベントは破棄されます",
};
// No placeholder. Of the three "out:" lines it is the only one without a cause argument.
constexpr LanguageTexts OutArgumentsRefused{
    .en = u"out: not sent, the command's arguments were refused",
    .fr = u"out: non envoyé, les arguments de la commande ont été refusés",
    .de = u"out: nicht gesendet, die Argumente des Befehls wurden abgelehnt",
    .it = u"out: non inviato, gli argomenti del comando sono stati rifiutati",
    .nl = u"out: niet verzonden, de argumenten van de opdracht zijn geweigerd",
    .sv = u"out: inte skickat, kommandots argument avvisades",
    .es = u"out: no enviado, se rechazaron los argumentos del comando",
    .da = u"out: ikke sendt, kommandoens argumenter blev afvist",
    .pt = u"out: não enviado, os argumentos do comando foram recusados",
    .no = u"out: ikke sendt, kommandoens argumenter ble avvist",
    .ja = u"out: 未送信、コマンドの引数が拒否されました",
};
// %1 takes the detail after the colon. Every column except English uses "CTS" for clear-to-send.
constexpr LanguageTexts OutNoClearToSend{
    .en = u"out: not sent, no clear-to-send: %1",
    .fr = u"out: non envoyé, pas de signal CTS : %1",
    .de = u"out: nicht gesendet, kein CTS-Signal: %1",
    .it = u"out: non inviato, nessun segnale CTS: %1",
    .nl = u"out: niet verzonden, geen CTS-signaal: %1",
    .sv = u"out: inte skickat, ingen CTS-signal: %1",
    .es = u"out: no enviado, sin señal CTS: %1",
    .da = u"out: ikke sendt, intet CTS-signal: %1",
    .pt = u"out: não enviado, sem sinal CTS: %1",
    .no = u"out: ikke sendt, ikke noe CTS-signal: %1",
    .ja = u"out: 未送信、CTS信号がありません: %1",
};
// %1 and %2 appear in this order in every column, Japanese included, so both are filled the same
// way in every language.
constexpr LanguageTexts OutNotSent{
    .en = u"out: not sent, %1: %2",
    .fr = u"out: non envoyé, %1 : %2",
    .de = u"out: nicht gesendet, %1: %2",
    .it = u"out: non inviato, %1: %2",
    .nl = u"out: niet verzonden, %1: %2",
    .sv = u"out: inte skickat, %1: %2",
    .es = u"out: no enviado, %1: %2",
    .da = u"out: ikke sendt, %1: %2",
    .pt = u"out: não enviado, %1: %2",
    .no = u"out: ikke sendt, %1: %2",
    .ja = u"out: 未送信、%1: %2",
};
// A short status text with no placeholder; German and Danish name the port differently
// ("Schnittstelle", "Port").
constexpr LanguageTexts PortClosed{
    .en = u"Port closed", .fr = u"Port fermé", .de = u"Schnittstelle geschlossen", .it = u"Porta chiusa",
    .nl = u"Poort gesloten", .sv = u"Porten stängd", .es = u"Puerto cerrado", .da = u"Port lukket",
    .pt = u"Porta fechada", .no = u"Port lukket", .ja = u"ポートを閉じました",
};
// %1 names the stream, %2 the announced length and %3 the limit, both in bytes. All three appear
// in the same order in every column.
constexpr LanguageTexts StreamTooLong{
    .en = u"Datastream %1 refused: announced length of %2 bytes exceeds %3 bytes",
    .fr = u"Flux de données %1 refusé : la longueur annoncée de %2 octets dépasse %3 octets",
    .de = u"Datenstrom %1 abgelehnt: die angekündigte Länge von %2 Bytes überschreitet %3 Bytes",
    .it = u"Flusso di dati %1 rifiutato: la lunghezza annunciata di %2 byte supera %3 byte",
    .nl = u"Gegevensstroom %1 geweigerd: de aangekondigde lengte van %2 bytes overschrijdt %3 bytes",
    .sv = u"Dataström %1 avvisad: den angivna längden på %2 byte överskrider %3 byte",
    .es = u"Flujo de datos %1 rechazado: la longitud anunciada de %2 bytes supera %3 bytes",
    .da = u"Datastrøm %1 afvist: den annoncerede længde på %2 bytes overstiger %3 bytes",
    .pt = u"Fluxo de dados %1 recusado: o comprimento anunciado de %2 bytes excede %3 bytes",
    .no = u"Datastrøm %1 avvist: den annonserte lengden på %2 byte overskrider %3 byte",
    .ja = u"データストリーム %1 は拒否されました: 予告された長さ %2 バイトが %3 バイトを超えています",
};
// %2 is the announced CRC and %3 the received one, each followed by a literal "h" for hexadecimal.
// The caller must therefore pass the digits without a prefix of their own.
constexpr LanguageTexts StreamChecksumWrong{
    .en = u"Datastream %1 discarded: CRC %2h announced, %3h received",
    .fr = u"Flux de données %1 rejeté : CRC %2h annoncé, %3h reçu",
    .de = u"Datenstrom %1 verworfen: CRC %2h angekündigt, %3h empfangen",
    .it = u"Flusso di dati %1 scartato: CRC %2h annunciato, %3h ricevuto",
    .nl = u"Gegevensstroom %1 verworpen: CRC %2h aangekondigd, %3h ontvangen",
    .sv = u"Dataström %1 kasserad: CRC %2h angiven, %3h mottagen",
    .es = u"Flujo de datos %1 descartado: CRC %2h anunciado, %3h recibido",
    .da = u"Datastrøm %1 kasseret: CRC %2h annonceret, %3h modtaget",
    .pt = u"Fluxo de dados %1 descartado: CRC %2h anunciado, %3h recebido",
    .no = u"Datastrøm %1 forkastet: CRC %2h annonsert, %3h mottatt",
    .ja = u"データストリーム %1 は破棄されました: 予告されたCRCは %2h、受信したCRCは %3h",
};
// %1 names the stream and %2 goes inside "(zlib …)" at the end of every column.
constexpr LanguageTexts StreamDoesNotExpand{
    .en = u"Datastream %1 discarded: its compressed data does not expand (zlib %2)",
    .fr = u"Flux de données %1 rejeté : ses données compressées ne se décompressent pas (zlib %2)",
    .de = u"Datenstrom %1 verworfen: seine komprimierten Daten lassen sich nicht entpacken (zlib %2)",
    .it = u"Flusso di dati %1 scartato: i suoi dati compressi non si decomprimono (zlib %2)",
    .nl = u"Gegevensstroom %1 verworpen: de gecomprimeerde gegevens laten zich niet uitpakken (zlib %2)",
    .sv = u"Dataström %1 kasserad: dess komprimerade data går inte att packa upp (zlib %2)",
    .es = u"Flujo de datos %1 descartado: sus datos comprimidos no se descomprimen (zlib %2)",
    .da = u"Datastrøm %1 kasseret: dens komprimerede data kan ikke pakkes ud (zlib %2)",
    .pt = u"Fluxo de dados %1 descartado: os seus dados comprimidos não se descomprimem (zlib %2)",
    .no = u"Datastrøm %1 forkastet: de komprimerte dataene kan ikke pakkes ut (zlib %2)",
    .ja = u"データストリーム %1 は破棄されました: 圧縮データを展開できません (zlib %2)",
};
// %1 is the byte limit. The message states that the description was discarded, not cut short.
constexpr LanguageTexts DescriptionTooLong{
    .en = u"Device description of more than %1 bytes discarded",
    .fr = u"Description d'appareil de plus de %1 octets rejetée",
    .de = u"Gerätebeschreibung von mehr als %1 Bytes verworfen",
    .it = u"Descrizione del dispositivo di oltre %1 byte scartata",
    .nl = u"Apparaatbeschrijving van meer dan %1 bytes verworpen",
    .sv = u"Enhetsbeskrivning på mer än %1 byte kasserad",
    .es = u"Descripción de dispositivo de más de %1 bytes descartada",
    .da = u"Enhedsbeskrivelse på mere end %1 bytes kasseret",
    .pt = u"Descrição de dispositivo com mais de %1 bytes descartada",
    .no = u"Enhetsbeskrivelse på mer enn %1 byte forkastet",
    .ja = u"%1 バイトを超えるデバイス記述は破棄されました",
};
// clang-format on
} // namespace rows

} // namespace

namespace OwnTexts {

// For each listed name, defines two functions that hand the row of the same name in rows to pick,
// one with an explicit language and one without. A name in ZELM_OWN_TEXTS that has no row here
// does not compile, so the list and the table cannot drift apart.
#define ZELM_OWN_TEXT_DEFINITION(name) \
    QString name(qint64 language) \
    { \
        return pick(rows::name, language); \
    } \
    QString name() \
    { \
        return pick(rows::name); \
    }
// Expands the definition once for every name in ZELM_OWN_TEXTS, in list order.
ZELM_OWN_TEXTS(ZELM_OWN_TEXT_DEFINITION)
#undef ZELM_OWN_TEXT_DEFINITION

const std::vector<Row> &all()
{
// #name turns the identifier into a string and u"" makes it a UTF-16 literal. For example,
// PortClosed becomes Row{u"PortClosed", &rows::PortClosed}.
#define ZELM_OWN_TEXT_ROW(name) Row{u"" #name, &rows::name},
    // A function-local static, built once on the first call (C++ makes that initialization
    // thread-safe), with one Row per listed name in list order.
    static const std::vector<Row> table{ZELM_OWN_TEXTS(ZELM_OWN_TEXT_ROW)};
#undef ZELM_OWN_TEXT_ROW
    // Every call returns a reference to the same vector, which stays valid for the rest of the
    // program.
    return table;
}

} // namespace OwnTexts
