#pragma once

#include <QKeySequence>
#include <Qt>

#include "platform/CommandTable.h"

namespace plat {

// The toolkit's key code and modifiers of one of our key chords.
int QtKeyOf(Key key);
Qt::KeyboardModifiers QtModifiersOf(const KeyChord& chord);
QKeySequence QtSequenceOf(const KeyChord& chord);

}  // namespace plat
