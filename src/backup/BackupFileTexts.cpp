// A column per language: English, French, German, Italian, Dutch, Swedish,
// Spanish, Danish, Portuguese, Norwegian, Japanese; all our own wording.
#include "backup/BackupFileTexts.h"

#include "i18n/TextMethod.h"

namespace {
// clang-format off
constexpr LanguageTexts kBytesNotUtf8Kept{
    .en = u"The file %1 holds bytes that are not UTF-8 text. They are kept as they are and saved unchanged.",
    .fr = u"Le fichier %1 contient des octets qui ne sont pas du texte UTF-8. Ils sont conservés tels quels et enregistrés sans modification.",
    .de = u"Die Datei %1 enthält Bytes, die kein UTF-8-Text sind. Sie bleiben, wie sie sind, und werden unverändert gespeichert.",
    .it = u"Il file %1 contiene byte che non sono testo UTF-8. Vengono mantenuti così come sono e salvati senza modifiche.",
    .nl = u"Het bestand %1 bevat bytes die geen UTF-8-tekst zijn. Ze blijven zoals ze zijn en worden ongewijzigd opgeslagen.",
    .sv = u"Filen %1 innehåller byte som inte är UTF-8-text. De behålls som de är och sparas oförändrade.",
    .es = u"El archivo %1 contiene bytes que no son texto UTF-8. Se conservan tal como están y se guardan sin cambios.",
    .da = u"Filen %1 indeholder bytes, der ikke er UTF-8-tekst. De bevares, som de er, og gemmes uændret.",
    .pt = u"O ficheiro %1 contém bytes que não são texto UTF-8. São mantidos tal como estão e guardados sem alterações.",
    .no = u"Filen %1 inneholder byte som ikke er UTF-8-tekst. De beholdes som de er og lagres uendret.",
    .ja = u"ファイル %1 には UTF-8 テキストではないバイトが含まれています。これらのバイトはそのまま保持され、変更されずに保存されます。"};
// clang-format on
} // namespace

namespace BackupFileTexts {

// Gives the notice for one file in the requested language. Each translation above holds exactly
// one %1, so the path appears once whatever the language.
QString bytesNotUtf8Kept(const QString &path, qint64 language)
{
    // arg puts the path in place of %1 without scanning the path again, so a path that itself
    // contains "%2" is shown as written.
    return pick(kBytesNotUtf8Kept, language).arg(path);
}

} // namespace BackupFileTexts
