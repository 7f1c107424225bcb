#pragma once
// The JSON picture of a running window: its size and place, every field of the
// state record, every registered control, and the error report's messages.
#include <QJsonObject>

namespace tv {

class TForm1;

QJsonObject DumpState(TForm1& form);

} // namespace tv
