#pragma once
// The serialisation routines of the base types: each writes the value at
// AContenu through the formatter (mSerialise) or reads one into it
// (mDeserialise). A type that is written otherwise declares a serialiser
// class (TSerializerDecl) and names it in its DefaultSerializer attribute.

#include "serialisation/formats/IFormatter.h"

namespace vx {

enum TypeModeSerialisation { mSerialise, mDeserialise };

using TSerialiseur_ = void (*)(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);

class TBaseSerialiseur {
public:
    static void SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
    static void SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
    static void SerialiserInteger(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatter& AFormateur);
    static void SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
    static void SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatter& AFormateur);
    static void SerialiserDouble(TypeModeSerialisation AMode, void* AContenu,
                                 IFormatter& AFormateur);
    static void SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatter& AFormateur);
    static void SerialiserString(TypeModeSerialisation AMode, void* AContenu,
                                 IFormatter& AFormateur);

    // The widths the routines above do not cover, each with the formatter
    // pair of its own width and sign.
    static void SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatter& AFormateur);
    static void SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
    static void SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatter& AFormateur);
    static void SerialiserInt64(TypeModeSerialisation AMode, void* AContenu,
                                IFormatter& AFormateur);
    static void SerialiserUInt64(TypeModeSerialisation AMode, void* AContenu,
                                 IFormatter& AFormateur);
    static void SerialiserSingle(TypeModeSerialisation AMode, void* AContenu,
                                 IFormatter& AFormateur);
};

// A serialiser declared for a type: its class-level GetSerialiseur gives the
// routine that values of the type use.
class TSerializerDecl : public TBaseSerialiseur {
public:
    virtual ~TSerializerDecl() = default;
    virtual TSerialiseur_ GetSerialiseur() const = 0;
};
using TClassSerializerDecl = const TSerializerDecl*;

}  // namespace vx
