#pragma once
// Values as a user types them on the command line: text as typed into a control of the
// value's type, an enumeration value also as TAG:ITEM.
#include <string>

class DataObj;

// False, with `value` as it was, when the text is not a value of its type.
bool ParseTypedText(DataObj& value, const std::string& text);
// The value as the user would type it back: an enumeration value as TAG:ITEM.
std::string TypedTextOf(const DataObj& value);
// "text", "integer", "date", ...: what a value of its type is called in a message.
const char* TypeNameOf(const DataObj& value);
