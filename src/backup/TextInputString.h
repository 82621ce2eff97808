// Reads the lines of a text held in memory. The line end is decided once for
// the whole text by its first CR or LF (CR LF, CR, LF or LF CR); later line
// ends of another kind stay inside the lines. A final line end gives no empty
// last line. Lines are Unicode text; nothing is converted.
#pragma once

#include <QString>
#include <QStringView>

class TextInputString
{
public:
    // Line-end kinds as the reader numbers them.
    enum EOLKind : int { CRLF = 0, CR = 1, LF = 2, LFCR = 3 };

    TextInputString() = default;
    explicit TextInputString(const QString &text) { SetContents(text); }

    void SetContents(const QString &text);
    void DetectEOLType();
    // 1-based; anything below 1 means 1.
    void SetPosition(qsizetype position) { Position = position > 0 ? position : 1; }
    // EOF of the reader; named so because EOF is a macro of the C library.
    bool IsEOF() const { return Contents.size() < Position; }
    QString ReadLine() { return ReadLineView().toString(); }
    // The next line as a view into Contents, valid while Contents is unchanged.
    QStringView ReadLineView();
    void Close() {}

    QString Contents;
    qsizetype Position = 0;
    int EOLType = 0; // any value outside 0..3 reads the rest of the text as one line
};
