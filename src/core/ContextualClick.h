// Which mouse-down the program is handling right now, so that code deep in a
// handler can ask whether it is a contextual click without being passed the
// event. A list or canvas opens a scope for the length of its mouse-down
// handling; outside any scope there is no contextual click.
#pragma once

#include <Qt>

class QMouseEvent;

class ContextualClick
{
public:
    // Marks the event as the mouse-down being handled until the scope ends.
    class Scope
    {
    public:
        explicit Scope(const QMouseEvent &event);
        // A contextual click that came from the keyboard's menu key.
        explicit Scope(bool contextual);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        bool m_previous;
    };

    // True while a contextual click is being handled: the secondary mouse
    // button, or the menu key.
    static bool current();

    static bool isContextual(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
};
