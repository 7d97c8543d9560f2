/*
 * Keeps written values in memory as named, typed entries and gives them back in the order they
 * were written. Writes widen the value to one of a few variant types and append it; reads go
 * through one template that checks the name, copies the value out and lets the caller narrow it
 * again. Both sides share one vector and an index that reads move forward, so a test can write and
 * then read back, or fill the vector before the code under test reads. The operations that have no
 * entry form throw at once.
 */
#pragma once
// A formatter for tests: every value written is appended to a journal (the
// pair's name and the value), and every read takes the next entry back,
// refusing a read whose pair is not the one written there. Tests can also
// queue entries to be read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/formats/IFormatter.h"

namespace vx::essai {

class TFormateurJournalValeurs : public Implements<TObjetInterfacable, IFormatter> {
public:
    using Valeur = std::variant<bool, std::int64_t, std::uint64_t, double, String, Octets,
                                std::vector<std::int32_t>>;
    // The type held in V must be the one the reader of that name asks for: std::int64_t for the
    // signed integers, std::uint64_t for the unsigned ones and Char, double for Single, Double and
    // DateTime.
    struct Entree {
        std::string Paire;  // "Integer", "UInt64"...: the name after Write/Read
        Valeur V;
    };

    // Reading does not remove entries, so the full history can still be checked afterwards.
    std::vector<Entree> Journal;
    // Index of the next entry to read; equal to Journal.size() once everything is read. A test
    // that clears Journal must also set this back to 0, or the next reads skip entries or fail as
    // past the end.
    std::size_t ProchaineLecture = 0;

    // Also the way to queue an entry by hand. A "Byte" has to be given as std::uint64_t{7}: with
    // std::int64_t{7} the name would match, but std::get would then throw std::bad_variant_access.
    void Ajouter(std::string APaire, Valeur AValeur) {
        Journal.push_back({std::move(APaire), std::move(AValeur)});
    }
    std::vector<std::string> Paires() const {
        std::vector<std::string> r;
        for (const auto& e : Journal) r.push_back(e.Paire);
        return r;
    }

    void WriteBoolean(bool v) override { Ajouter("Boolean", v); }
    bool ReadBoolean() override { return Lire<bool>("Boolean"); }
    // The braces name the variant type outright and accept only a widening that loses nothing.
    void WriteShortInt(std::int8_t v) override { Ajouter("ShortInt", std::int64_t{v}); }
    // Exact for what WriteShortInt stored. A queued value has to fit the narrow type itself: 300
    // would come back as 44.
    std::int8_t ReadShortInt() override {
        return static_cast<std::int8_t>(Lire<std::int64_t>("ShortInt"));
    }
    void WriteSmallInt(std::int16_t v) override { Ajouter("SmallInt", std::int64_t{v}); }
    std::int16_t ReadSmallInt() override {
        return static_cast<std::int16_t>(Lire<std::int64_t>("SmallInt"));
    }
    void WriteLongInt(std::int32_t v) override { Ajouter("LongInt", std::int64_t{v}); }
    std::int32_t ReadLongInt() override {
        return static_cast<std::int32_t>(Lire<std::int64_t>("LongInt"));
    }
    void WriteInt64(std::int64_t v) override { Ajouter("Int64", v); }
    std::int64_t ReadInt64() override { return Lire<std::int64_t>("Int64"); }
    // Kept apart from "LongInt" although both hold 32 signed bits: a value written with
    // WriteInteger is refused by ReadLongInt. Cardinal and LongWord are kept apart in the same
    // way.
    void WriteInteger(std::int32_t v) override { Ajouter("Integer", std::int64_t{v}); }
    std::int32_t ReadInteger() override {
        return static_cast<std::int32_t>(Lire<std::int64_t>("Integer"));
    }
    void WriteByte(std::uint8_t v) override { Ajouter("Byte", std::uint64_t{v}); }
    std::uint8_t ReadByte() override {
        return static_cast<std::uint8_t>(Lire<std::uint64_t>("Byte"));
    }
    void WriteWord(std::uint16_t v) override { Ajouter("Word", std::uint64_t{v}); }
    std::uint16_t ReadWord() override {
        return static_cast<std::uint16_t>(Lire<std::uint64_t>("Word"));
    }
    void WriteLongWord(std::uint32_t v) override { Ajouter("LongWord", std::uint64_t{v}); }
    std::uint32_t ReadLongWord() override {
        return static_cast<std::uint32_t>(Lire<std::uint64_t>("LongWord"));
    }
    void WriteUInt64(std::uint64_t v) override { Ajouter("UInt64", v); }
    std::uint64_t ReadUInt64() override { return Lire<std::uint64_t>("UInt64"); }
    void WriteCardinal(std::uint32_t v) override { Ajouter("Cardinal", std::uint64_t{v}); }
    std::uint32_t ReadCardinal() override {
        return static_cast<std::uint32_t>(Lire<std::uint64_t>("Cardinal"));
    }
    // Every float has an exact double, so the cast in ReadSingle gives back the number written.
    void WriteSingle(float v) override { Ajouter("Single", double{v}); }
    float ReadSingle() override { return static_cast<float>(Lire<double>("Single")); }
    void WriteDouble(double v) override { Ajouter("Double", v); }
    double ReadDouble() override { return Lire<double>("Double"); }
    void WriteDateTime(double v) override { Ajouter("DateTime", v); }
    double ReadDateTime() override { return Lire<double>("DateTime"); }
    void WriteChar(Char v) override { Ajouter("Char", std::uint64_t{v}); }
    Char ReadChar() override { return static_cast<Char>(Lire<std::uint64_t>("Char")); }
    // The entry outlives the call and a view does not own its text, hence the String built here.
    void WriteString(StringView v) override { Ajouter("String", String(v)); }
    String ReadString() override { return Lire<String>("String"); }
    void WriteBytes(const Octets& v) override { Ajouter("Bytes", v); }
    Octets ReadBytes() override { return Lire<Octets>("Bytes"); }
    // One entry for the whole array, even an empty one, with no separate count or elements.
    void WriteTableauInteger(const std::vector<std::int32_t>& v) override {
        Ajouter("TableauInteger", v);
    }
    std::vector<std::int32_t> ReadTableauInteger() override {
        return Lire<std::vector<std::int32_t>>("TableauInteger");
    }

    // Not used by the code under test.
    TStream* GetFlux() override { NonUtilise(); }
    TMethodesParametreesFormateur* GetMethodesParametrees() override { NonUtilise(); }
    const TEncodage* GetEncoding() override { NonUtilise(); }
    void ChangerEncodage(const TEncodage*) override { NonUtilise(); }
    RefPtr<IInterface> GetContexteSerialisation() override { NonUtilise(); }
    void SetContexteSerialisation(const RefPtr<IInterface>&) override { NonUtilise(); }
    void WriteClasse(TClass) override { NonUtilise(); }
    TClass ReadClasse() override { NonUtilise(); }
    void WriteGUID(const TGUID&) override { NonUtilise(); }
    TGUID ReadGUID() override { NonUtilise(); }
    void WriteTableauCardinal(const std::vector<std::uint32_t>&) override { NonUtilise(); }
    std::vector<std::uint32_t> ReadTableauCardinal() override { NonUtilise(); }
    void WriteRaw(const void*, std::uint32_t) override { NonUtilise(); }
    void ReadRaw(void*, std::uint32_t) override { NonUtilise(); }
    void DebutEcritureStructure(StringView) override { NonUtilise(); }
    void DebutLectureStructure(StringView) override { NonUtilise(); }
    void FinEcritureStructure() override { NonUtilise(); }
    void FinLectureStructure() override { NonUtilise(); }
    void WriteInterface(IInterface*, TypeClasseFormatSerialisation) override { NonUtilise(); }
    RefPtr<IInterface> ReadInterface(TypeClasseFormatSerialisation) override { NonUtilise(); }
    void WriteObjet(TObject*, TypeClasseFormatSerialisation) override { NonUtilise(); }
    TObject* ReadObjet(TypeClasseFormatSerialisation) override { NonUtilise(); }
    RefPtr<IInterface> ReadInterfaceDeClasse(TClass, TypeClasseFormatSerialisation) override {
        NonUtilise();
    }
    TObject* ReadObjetDeClasse(TClass, TypeClasseFormatSerialisation) override { NonUtilise(); }
    void ReserverCapacite(std::int64_t) override { NonUtilise(); }

private:
    // T must be exactly the type stored for that name. The bounds check comes first because the
    // vector's operator[] does not check its index.
    template <class T>
    T Lire(const char* APaire) {
        if (ProchaineLecture >= Journal.size())
            throw std::logic_error(std::string("lecture au-delà du journal : ") + APaire);
        // The index moves before the name is compared, so a refused read still uses up its entry
        // and the next read sees the following one.
        const Entree& e = Journal[ProchaineLecture++];
        // Compares the text, case included, as one side is a std::string.
        if (e.Paire != APaire)
            throw std::logic_error("lecture " + std::string(APaire) + " sur une écriture " +
                                   e.Paire);
        // e is const, so this copies the value and leaves the entry whole.
        return std::get<T>(e.V);
    }
    [[noreturn]] static void NonUtilise() {
        throw std::logic_error("opération du formateur non utilisée");
    }
};

// A journal formatter held by a counted reference.
inline RefPtr<TFormateurJournalValeurs> NouveauJournal() {
    return RefPtr<TFormateurJournalValeurs>(Creer<TFormateurJournalValeurs>());
}

}  // namespace vx::essai
