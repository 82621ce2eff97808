// The warnings shown before an mfx decoder's structure is scanned through a
// central unit on the network: the central unit crashes when its own
// CV-programming dialog is open, and it files a signal decoder as a locomotive
// unless its user interface is set to 'Keyboard'.
// A row per message, a column per language (English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese); every other
// language index, Polish and Hungarian included, shows the English text.
// The zero-width spaces in the Danish text and the blanks in the Japanese ones,
// the last Japanese blank included, belong to the texts.
#include "App.h"

namespace {
// clang-format off
constexpr LanguageTexts CloseCVProgrammingDialog{u"Please ensure that the CV-programming dialog is not active in the CS2 itself! Otherwise, the CS2 will crash.", u"Veuillez vous assurer que la boîte de dialogue programmation de CV n'est pas actif dans la CS2 lui-même! Dans le cas contraire, le CS2 va se planter.", u"Bitte stellen Sie sicher, dass an der CS2 selbst der CV-Programmierdialog nicht aktiv ist! Andernfalls wird die CS2 abstürzen.", u"Si prega di assicurarsi che il dialogo CV programmazione casella non è attivo nel CS2 sé! In caso contrario, il CS2 andrà in crash.", u"Zorg ervoor dat de CV programmering dialoogvenster niet actief is in de CS2 zelf! Anders, de CS2 zal verpletteren.", u"Var noga med att även CV-programmering dialog är inte aktiv på CS2! I annat fall kommer CS2 krascha.", u"Por favor asegúrese de que incluso el diálogo de CV-programación no está activo en el CS2! De lo contrario, el CS2 se colgará.", u"Sørg at selv CV-programmering dialog ikke er aktiv på CS2! Ellers vil CS2 gå ned.", u"Certifique-se de que mesmo o diálogo de CV-programação não está ativo no CS2! Caso contrário, o CS2 irá falhar.", u"Kontroller at dialogboksen for CV-programmering ikke er aktiv på i CS2 selv! Ellers vil i CS2 krasje.", u"CVプログラミングダイアログはCS2自体がアクティブになっていないこと を確認してください！ それ以外の場合、 CS2はクラッシュします。"};
constexpr LanguageTexts SetUserInterfaceToKeyboard{u"When reading signals, please ensure that the user interface of the CS2 is set to 'Keyboard', otherwise the signal will be entered as a locomotive into the database of the CS2.", u"Lors de la lecture des signaux, s'il vous plaît assurez-vous que l'utilisateur de CS2 est réglé sur 'Keyboard', sinon le signal est enregistré comme une locomotive dans la base de données de CS2.", u"Beim Auslesen von Signalen stellen Sie bitte sicher, daß die Benutzeroberfläche der CS2 auf 'Keyboard' eingestellt ist, andernfalls wird das Signal als Lokomotive in die Datenbank der CS2 eingetragen.", u"Durante la lettura dei segnali, si prega di fare in modo che l'utente del CS2 è impostato su 'Keyboard', in caso contrario il segnale è registrato come una locomotiva nel database di CS2.", u"Bij het uitlezen van signalen, moet u ervoor zorgen dat de gebruiker van CS2 is ingesteld op 'Keyboard', anders wordt het signaal is geregistreerd als een locomotief in de database van CS2.", u"När man läser ut signaler, se till att användaren av CS2 är satt till 'Keyboard', annars signalen är registrerad som ett lok i databasen CS2.", u"Cuando la lectura de señales, por favor asegúrese de que el usuario de CS2 se establece en 'Keyboard', de lo contrario la señal está registrada como una locomotora en la base de datos de CS2.", u"Når du læser signaler, skal du sørge for, at brugeren af \u200B\u200BCS2 er sat til 'Keyboard', ellers signalet er registreret som et lokomotiv i databasen af \u200B\u200BCS2.", u"Ao ler os sinais, por favor, certifique-se de que o usuário de CS2 é definido como 'Keyboard', caso contrário, o sinal é registrado como uma locomotiva no banco de dados de CS2.", u"Når du leser ut signaler, må du sørge for at brukeren av CS2 er satt til 'Keyboard', ellers signalet er registrert som et lokomotiv i databasen av CS2.", u"あなたは信号を読みたい場合は、 'Keyboard'にCS2のユーザーインターフェイスでそれらを確認して下さい 。 これを行わない場合は、信号が誤ってCS2のデータベースに機関車として入 力されます。 "};
// clang-format on
} // namespace

void LanguageApp::ErrorMsgDisableCS2GUI(bool signal)
{
    const qint64 language = app().gLanguage;
    QString text = pick(CloseCVProgrammingDialog, language);
    if (signal)
        text += QStringLiteral("\r\r") + pick(SetUserInterfaceToKeyboard, language);
    App::ErrorMsgBox(text);
}
