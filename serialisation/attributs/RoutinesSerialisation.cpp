/*
 * Moves one base value between memory and a formatter, in the direction the mode gives. The
 * fixed-width routines share the Serialiser template: it copies the bytes through a local of the
 * value's exact type and passes that local to the write lambda, or stores what the read lambda
 * returns. Strings take their own path because they are objects and not plain bytes. The two
 * lambdas of a routine must stay a matching write and read pair, or a stored value would not come
 * back as it was.
 */
#include "serialisation/attributs/RoutinesSerialisation.h"

#include <cstdint>
#include <cstring>

namespace vx {

namespace {

// The value is copied in and out with memcpy: a field inside a record need
// not be aligned.
template <class T, class Ecrire, class LireValeur>
void Serialiser(TypeModeSerialisation AMode, void* AContenu, Ecrire AEcrire, LireValeur ALire) {
    // Any mode other than mSerialise takes the reading branch.
    if (AMode == mSerialise) {
        T v;
        std::memcpy(&v, AContenu, sizeof(T));
        AEcrire(v);
    } else {
        // The read finishes before the field is touched, so an exception from ALire leaves the old
        // value in place.
        const T v = ALire();
        std::memcpy(AContenu, &v, sizeof(T));
    }
}

}  // namespace

// A stored byte 2 is written as True and comes back as 1, so a round trip normalises the byte.
void TBaseSerialiseur::SerialiserBool(TypeModeSerialisation m, void* c, IFormatter& f) {
    // Read as a byte: any non-zero byte is True, whatever put it there.
    Serialiser<std::uint8_t>(
        m, c, [&](std::uint8_t v) { f.WriteBoolean(v != 0); },
        [&] { return static_cast<std::uint8_t>(f.ReadBoolean() ? 1 : 0); });
}
void TBaseSerialiseur::SerialiserChar(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<Char>(
        m, c, [&](Char v) { f.WriteChar(v); }, [&] { return f.ReadChar(); });
}
void TBaseSerialiseur::SerialiserInteger(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::int32_t>(
        m, c, [&](std::int32_t v) { f.WriteInteger(v); }, [&] { return f.ReadInteger(); });
}
void TBaseSerialiseur::SerialiserWord(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::uint16_t>(
        m, c, [&](std::uint16_t v) { f.WriteWord(v); }, [&] { return f.ReadWord(); });
}
void TBaseSerialiseur::SerialiserCardinal(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::uint32_t>(
        m, c, [&](std::uint32_t v) { f.WriteCardinal(v); }, [&] { return f.ReadCardinal(); });
}
void TBaseSerialiseur::SerialiserDouble(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<double>(
        m, c, [&](double v) { f.WriteDouble(v); }, [&] { return f.ReadDouble(); });
}
// The memory holds a double as for SerialiserDouble; only the formatter pair differs, so the two
// routines must not be mixed for one field.
void TBaseSerialiseur::SerialiserTDateTime(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<double>(
        m, c, [&](double v) { f.WriteDateTime(v); }, [&] { return f.ReadDateTime(); });
}
void TBaseSerialiseur::SerialiserString(TypeModeSerialisation m, void* c, IFormatter& f) {
    // AContenu must point to a constructed String: reading assigns to it and replaces its old
    // text, which a copy of raw bytes could not do correctly.
    auto& s = *static_cast<String*>(c);
    if (m == mSerialise)
        f.WriteString(s);
    else
        s = f.ReadString();
}

// The sign of the local type matters: the byte 0xFF reaches the formatter as -1 here, but as 255
// in SerialiserByte.
void TBaseSerialiseur::SerialiserShortInt(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::int8_t>(
        m, c, [&](std::int8_t v) { f.WriteShortInt(v); }, [&] { return f.ReadShortInt(); });
}
void TBaseSerialiseur::SerialiserByte(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::uint8_t>(
        m, c, [&](std::uint8_t v) { f.WriteByte(v); }, [&] { return f.ReadByte(); });
}
void TBaseSerialiseur::SerialiserSmallInt(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::int16_t>(
        m, c, [&](std::int16_t v) { f.WriteSmallInt(v); }, [&] { return f.ReadSmallInt(); });
}
void TBaseSerialiseur::SerialiserInt64(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::int64_t>(
        m, c, [&](std::int64_t v) { f.WriteInt64(v); }, [&] { return f.ReadInt64(); });
}
void TBaseSerialiseur::SerialiserUInt64(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<std::uint64_t>(
        m, c, [&](std::uint64_t v) { f.WriteUInt64(v); }, [&] { return f.ReadUInt64(); });
}
void TBaseSerialiseur::SerialiserSingle(TypeModeSerialisation m, void* c, IFormatter& f) {
    Serialiser<float>(
        m, c, [&](float v) { f.WriteSingle(v); }, [&] { return f.ReadSingle(); });
}

}  // namespace vx
