/*
 * Packs a record as its type name followed by a map of its fields, in MessagePack, and wraps the
 * bytes in Base64.
 */
#include "Debug/DebugEnvSetting.h"

#include "API/Wire/APIRequestMessagePackBuffer.h"
#include "API/Wire/APIResponseMessagePackBuffer.h"
#include "Common/Prelude.h"
#include "Corvane/Cipher/Base64.h"

namespace Zd::Debug::DebugEnvSetting {

std::string Serialize(const Record& value) {
    APIRequestMessagePackBuffer writer;
    writer.WriteString(TypeName(typeid(value)));
    writer.WriteMapHeader(static_cast<int>(value.Fields().size()));
    value.WritePairs(writer);
    return Corvane::Conversion::ToBase64(writer.ToByteArray());
}

void Deserialize(std::string_view text, Record& value) {
    const Bytes bytes = Corvane::Conversion::FromBase64(text);
    APIResponseMessagePackBuffer reader(bytes);
    const std::string type = TypeName(typeid(value));
    // The name is read first, as Serialize wrote it first. A mismatch throws before Read, so
    // `value` is still unchanged.
    if (reader.ReadString() != type) throw InvalidOperationError("The text holds no " + type + ".");
    value.Read(reader);
}

}  // namespace Zd::Debug::DebugEnvSetting
