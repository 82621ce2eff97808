// A window that edits a document the user may have changed. Quitting asks each
// modified one whether to save it first, so changes are never dropped silently.
#pragma once

#include <QString>

class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    virtual bool isModified() const = 0;
    // The name shown in the question: the file's name, or the window's title
    // for a document never saved.
    virtual QString documentName() const = 0;
    // False when the document was not saved (the user cancelled a file dialog,
    // or writing failed): the quit then stops.
    virtual bool save() = 0;
};
