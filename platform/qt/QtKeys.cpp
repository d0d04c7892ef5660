/*
 * Translates the program's key chords into Qt key codes, modifier flags and key sequences.
 */
#include "platform/qt/QtKeys.h"

namespace plat {

int QtKeyOf(Key key)
{
    // Must list the keys in the order of the Key enumerators from Backspace on, since the position
    // is the only link: Backspace + 3 gives Qt::Key_Escape.
    static constexpr Qt::Key kSpecialKeys[] = {
        Qt::Key_Backspace, Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,    Qt::Key_Insert,
        Qt::Key_Delete,    Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
        Qt::Key_Up,        Qt::Key_Right, Qt::Key_Down,
    };
    const int index = static_cast<int>(key);
    // The ranges are tested in rising order, letters counting from 0, then F1 to F12: F1 + 2 gives
    // Qt::Key_F3.
    if (key <= Key::Z)
        return Qt::Key_A + index;
    if (key <= Key::F12)
        return Qt::Key_F1 + (index - static_cast<int>(Key::F1));
    return kSpecialKeys[index - static_cast<int>(Key::Backspace)];
}

Qt::KeyboardModifiers QtModifiersOf(const KeyChord& chord)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, chord.ctrl);
    modifiers.setFlag(Qt::ShiftModifier, chord.shift);
    modifiers.setFlag(Qt::AltModifier, chord.alt);
    return modifiers;
}

QKeySequence QtSequenceOf(const KeyChord& chord)
{
    return QKeySequence(QKeyCombination(QtModifiersOf(chord), static_cast<Qt::Key>(QtKeyOf(chord.key))));
}

}  // namespace plat
