/*
 * Reads SDDL text into a descriptor and writes a descriptor back as SDDL. SddlVersDescripteur runs
 * a Lecteur over the text in one forward pass, from parts to lists to entries to fields, and gives
 * up at the first thing it does not recognise. DescripteurVersSddl builds the text through
 * TexteListe and TexteDroits. Both directions share the name tables, so their order decides what
 * is written as well as what is accepted. Text that is read and written again keeps its rights but
 * not always its spelling.
 */
#include "platform/securite/Sddl.h"

#include <array>

namespace vx::plateforme {
namespace {

// Room for two letters and the terminating zero, which the comparisons with string views rely on
// to find the end of the name.
struct Nom32 {
    char16_t Nom[3];
    std::uint32_t Valeur;
};

// Whole-mask names, tried before the bits.
constexpr std::array<Nom32, 7> kMasquesEntiers{{
    {u"FA", FILE_ALL_ACCESS},
    {u"FR", FILE_GENERIC_READ},
    {u"FW", FILE_GENERIC_WRITE},
    {u"FX", FILE_GENERIC_EXECUTE},
    {u"KA", 0x000F003F},
    {u"KR", 0x00020019},
    {u"KW", 0x00020006},
}};

// One bit each, lowest first: the order in which they are written.
constexpr std::array<Nom32, 20> kBits{{
    {u"CC", 0x1},           {u"DC", 0x2},          {u"LC", 0x4},
    {u"SW", 0x8},           {u"RP", 0x10},         {u"WP", 0x20},
    {u"DT", 0x40},          {u"LO", 0x80},         {u"CR", 0x100},
    {u"SD", DELETE_},       {u"RC", READ_CONTROL}, {u"WD", WRITE_DAC},
    {u"WO", WRITE_OWNER},   {u"GA", GENERIC_ALL},  {u"GX", GENERIC_EXECUTE},
    {u"GW", GENERIC_WRITE}, {u"GR", GENERIC_READ}, {u"NW", 0x1},
    {u"NR", 0x2},           {u"NX", 0x4},
}};

struct Nom8 {
    char16_t Nom[3];
    std::uint8_t Valeur;
};

// The table order is the order in which flags are written: 0x03 gives "OICI".
constexpr std::array<Nom8, 7> kDrapeaux{{
    {u"OI", OBJECT_INHERIT_ACE},
    {u"CI", CONTAINER_INHERIT_ACE},
    {u"NP", NO_PROPAGATE_INHERIT_ACE},
    {u"IO", INHERIT_ONLY_ACE},
    {u"ID", INHERITED_ACE},
    {u"SA", SUCCESSFUL_ACCESS_ACE_FLAG},
    {u"FA", FAILED_ACCESS_ACE_FLAG},
}};

struct NomType {
    char16_t Nom[3];
    TypeAce Valeur;
};

constexpr std::array<NomType, 5> kTypes{{
    {u"A", TypeAce::Autorise},
    {u"D", TypeAce::Refuse},
    {u"AU", TypeAce::Audit},
    {u"AL", TypeAce::Alarme},
    {u"ML", TypeAce::EtiquetteObligatoire},
}};

constexpr std::u16string_view kSansControle = u"NO_ACCESS_CONTROL";

bool EstBlanc(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// FPos marks the next character to read and never passes the end, so taking a substring from it is
// valid. The text is held as a view and must outlive the reader.
class Lecteur {
public:
    explicit Lecteur(std::u16string_view ATexte) : FTexte(ATexte) {}

    // Parts may come in any order, each at most once. Empty or blank text succeeds and leaves the
    // descriptor without any part. On failure AResultat may be partly filled, which is why the
    // caller passes a local one.
    bool Lire(DescripteurSecurite& AResultat) {
        bool vus[4] = {false, false, false, false};
        SauterBlancs();
        while (FPos < FTexte.size()) {
            // A part needs its letter and the colon right after it; a lone last character is
            // refused.
            if (FPos + 1 >= FTexte.size() || FTexte[FPos + 1] != u':') return false;
            const char16_t partie = FTexte[FPos];
            FPos += 2;
            SauterBlancs();
            int indice;
            switch (partie) {
                case u'O':
                    indice = 0;
                    break;
                case u'G':
                    indice = 1;
                    break;
                case u'D':
                    indice = 2;
                    break;
                case u'S':
                    indice = 3;
                    break;
                default:
                    return false;
            }
            if (vus[indice]) return false;
            vus[indice] = true;
            bool ok;
            if (indice == 0)
                ok = LireSidPartie(AResultat.Proprietaire);
            else if (indice == 1)
                ok = LireSidPartie(AResultat.Groupe);
            else
                ok = LireListe(indice == 2 ? AResultat.Dacl : AResultat.Sacl);
            if (!ok) return false;
            SauterBlancs();
        }
        return true;
    }

private:
    void SauterBlancs() {
        while (FPos < FTexte.size() && EstBlanc(FTexte[FPos])) ++FPos;
    }

    bool Commence(std::u16string_view AMot) const { return FTexte.substr(FPos).starts_with(AMot); }

    // An owner or group SID ends where the next part begins.
    bool LireSidPartie(std::optional<Sid>& ASid) {
        // The end is found before converting, since nothing separates a SID from the next part: in
        // "O:S-1-5-18G:" the scan stops at "G".
        std::size_t fin = FPos;
        if (Commence(u"S-")) {
            fin += 2;
            while (fin < FTexte.size() &&
                   ((FTexte[fin] >= u'0' && FTexte[fin] <= u'9') || FTexte[fin] == u'-'))
                ++fin;
            // An authority of 2^32 and more is written in hexadecimal.
            if (FTexte.substr(FPos).starts_with(u"S-1-0x") && fin == FPos + 5) {
                // The first scan stopped on the "x", five characters in. An authority has 48 bits,
                // hence twelve hexadecimal digits, and the limit matters because "D" is both a
                // digit and the letter of a part.
                ++fin;
                // Twelve digits at most: a part's letter may follow.
                for (int n = 0; n < 12 && fin < FTexte.size() &&
                                std::u16string_view(u"0123456789abcdefABCDEF").find(FTexte[fin]) !=
                                    std::u16string_view::npos;
                     ++n)
                    ++fin;
                // Takes the sub-authorities, which are decimal even after a hexadecimal authority.
                while (fin < FTexte.size() &&
                       ((FTexte[fin] >= u'0' && FTexte[fin] <= u'9') || FTexte[fin] == u'-'))
                    ++fin;
            }
        } else {
            // Anything else is taken as a two-letter abbreviation; a single remaining letter puts
            // the end past the text and is refused just below.
            fin += 2;
        }
        if (fin > FTexte.size()) return false;
        std::optional<Sid> s = SidDepuisTexte(FTexte.substr(FPos, fin - FPos));
        if (!s) return false;
        ASid = std::move(s);
        FPos = fin;
        return true;
    }

    // Reads the flags, then the entries. The list is built aside and handed over only when
    // complete. "D:" with nothing after it succeeds as a present, empty list, which is not the
    // same as a missing part.
    bool LireListe(ListeAcces& AListe) {
        ListeAcces l;
        l.Presente = true;
        for (;;) {
            // The flags may come in any order and be repeated, but this word ends them.
            if (Commence(kSansControle)) {
                FPos += kSansControle.size();
                l.Nulle = true;
                break;
            }
            if (Commence(u"AR"))
                l.HeritageAutoRequis = true, FPos += 2;
            else if (Commence(u"AI"))
                l.HeritageAuto = true, FPos += 2;
            else if (Commence(u"P"))
                l.Protegee = true, FPos += 1;
            else
                break;
        }
        SauterBlancs();
        while (!l.Nulle && FPos < FTexte.size() && FTexte[FPos] == u'(') {
            Ace e;
            if (!LireEntree(e)) return false;
            l.Entrees.push_back(std::move(e));
            SauterBlancs();
        }
        // A null list cannot also have entries, so "NO_ACCESS_CONTROL(" is refused.
        if (l.Nulle && FPos < FTexte.size() && FTexte[FPos] == u'(') return false;
        AListe = std::move(l);
        return true;
    }

    // The fields of one entry, between "(" and ")".
    bool LireEntree(Ace& AEntree) {
        // The entry ends at the first closing parenthesis, so no field may contain one.
        const std::size_t fin = FTexte.find(u')', FPos);
        if (fin == std::u16string_view::npos) return false;
        std::u16string_view champs[6];
        std::u16string_view reste = FTexte.substr(FPos + 1, fin - FPos - 1);
        // Exactly five semicolons are required: "(A;OICI;FA;;;BA)" splits into "A", "OICI", "FA",
        // two empty fields and "BA". Empty fields are kept, as their position gives their meaning.
        for (int i = 0; i < 6; ++i) {
            const std::size_t sep = reste.find(u';');
            if (i < 5) {
                if (sep == std::u16string_view::npos) return false;
                champs[i] = Rogner(reste.substr(0, sep));
                reste = reste.substr(sep + 1);
            } else {
                if (sep != std::u16string_view::npos)
                    return false;  // conditional or attribute entries
                champs[i] = Rogner(reste);
            }
        }
        // The whole field is compared, so "A" does not match "AU".
        bool typeConnu = false;
        for (const NomType& t : kTypes)
            if (champs[0] == t.Nom) AEntree.Type = t.Valeur, typeConnu = true;
        if (!typeConnu) return false;
        if (!LireDrapeaux(champs[1], AEntree.Drapeaux)) return false;
        if (!LireDroits(champs[2], AEntree.Masque)) return false;
        // These two fields hold the object identifiers of object entries, for which Ace has no
        // place.
        if (!champs[3].empty() || !champs[4].empty()) return false;
        std::optional<Sid> s = SidDepuisTexte(champs[5]);
        if (!s) return false;
        AEntree.Compte = std::move(*s);
        // The position moves past the entry only after every field has been accepted.
        FPos = fin + 1;
        return true;
    }

    // Blanks around a field are dropped; those inside it remain and make the name lookups fail.
    static std::u16string_view Rogner(std::u16string_view ATexte) {
        while (!ATexte.empty() && EstBlanc(ATexte.front())) ATexte.remove_prefix(1);
        while (!ATexte.empty() && EstBlanc(ATexte.back())) ATexte.remove_suffix(1);
        return ATexte;
    }

    static bool LireDrapeaux(std::u16string_view ATexte, std::uint8_t& ADrapeaux) {
        // Names are cut two letters at a time, so an odd length cannot be valid. An empty field
        // gives no flags.
        if (ATexte.size() % 2 != 0) return false;
        ADrapeaux = 0;
        for (std::size_t i = 0; i < ATexte.size(); i += 2) {
            bool connu = false;
            for (const Nom8& d : kDrapeaux)
                if (ATexte.substr(i, 2) == d.Nom) ADrapeaux |= d.Valeur, connu = true;
            if (!connu) return false;
        }
        return true;
    }

    // The field is either one number or a run of two-letter names, never a mix. Names are
    // combined: "FRFW" gives 0x120089 | 0x120116 = 0x12019F. An empty field is a mask of 0.
    static bool LireDroits(std::u16string_view ATexte, std::uint32_t& AMasque) {
        AMasque = 0;
        if (ATexte.empty()) return true;
        if (ATexte[0] >= u'0' && ATexte[0] <= u'9') {
            // "0x" without digits is not taken as hexadecimal and then fails on its "x". A leading
            // zero alone does not mean octal: "010" is ten.
            const bool hexa =
                ATexte.size() > 2 && ATexte[0] == u'0' && (ATexte[1] == u'x' || ATexte[1] == u'X');
            std::uint64_t v = 0;
            for (std::size_t i = hexa ? 2 : 0; i < ATexte.size(); ++i) {
                const char16_t c = ATexte[i];
                int chiffre;
                if (c >= u'0' && c <= u'9')
                    chiffre = c - u'0';
                else if (hexa && c >= u'a' && c <= u'f')
                    chiffre = c - u'a' + 10;
                else if (hexa && c >= u'A' && c <= u'F')
                    chiffre = c - u'A' + 10;
                else
                    return false;
                v = v * (hexa ? 16 : 10) + static_cast<std::uint64_t>(chiffre);
                // Testing after each digit keeps v within 32 bits before the next multiplication,
                // so the 64-bit value cannot overflow however long the text is.
                if (v > 0xFFFFFFFFull) return false;
            }
            AMasque = static_cast<std::uint32_t>(v);
            return true;
        }
        if (ATexte.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < ATexte.size(); i += 2) {
            const std::u16string_view nom = ATexte.substr(i, 2);
            bool connu = false;
            for (const Nom32& m : kMasquesEntiers)
                if (nom == m.Nom) AMasque |= m.Valeur, connu = true;
            if (!connu) {
                // Same mask as "KR", so it is written back under that name.
                if (nom == u"KX") AMasque |= 0x00020019, connu = true;
                for (const Nom32& b : kBits)
                    if (!connu && nom == b.Nom) AMasque |= b.Valeur, connu = true;
            }
            if (!connu) return false;
        }
        return true;
    }

    std::u16string_view FTexte;
    std::size_t FPos = 0;
};

// Tries the shortest exact form first: label names, a whole-mask name, single bits, then
// hexadecimal. A mask of 0 gives an empty field, which LireDroits reads back as 0.
std::u16string TexteDroits(std::uint32_t AMasque, TypeAce AType) {
    if (AMasque == 0) return {};
    // The low three bits have their own names in a label: 3 is "NWNR" here, but "CCDC" in any
    // other entry.
    if (AType == TypeAce::EtiquetteObligatoire && AMasque <= 7) {
        std::u16string t;
        if (AMasque & 1) t += u"NW";
        if (AMasque & 2) t += u"NR";
        if (AMasque & 4) t += u"NX";
        return t;
    }
    for (const Nom32& m : kMasquesEntiers)
        if (AMasque == m.Valeur) return m.Nom;
    std::u16string t;
    std::uint32_t reste = AMasque;
    // Stops before the last three names of the table, which repeat the values of the first three
    // and would write those bits twice.
    for (std::size_t i = 0; i < 17; ++i)
        if (AMasque & kBits[i].Valeur) t += kBits[i].Nom, reste &= ~kBits[i].Valeur;
    // If even one bit has no name, the whole mask is written as a number, since the reader does
    // not accept names and digits together. The 0x12019F read from "FRFW" contains SYNCHRONIZE,
    // which has no name here, and so comes out as "0x12019f".
    if (reste == 0) return t;
    static constexpr char16_t kHexa[] = u"0123456789abcdef";
    std::u16string h;
    // Digits are taken from the lowest up and inserted in front, which leaves no leading zeros.
    for (std::uint32_t v = AMasque; v != 0; v >>= 4) h.insert(h.begin(), kHexa[v & 0xF]);
    return u"0x" + h;
}

std::u16string TexteListe(const ListeAcces& AListe, bool AEtiquettesSeules) {
    std::u16string t;
    if (AListe.Protegee) t += u"P";
    if (AListe.HeritageAutoRequis) t += u"AR";
    if (AListe.HeritageAuto) t += u"AI";
    // The flags come before this word because LireListe stops looking for flags once it has met
    // it.
    if (AListe.Nulle) return t + std::u16string(kSansControle);
    for (const Ace& e : AListe.Entrees) {
        // When no entry is a label, the part still appears with its flags and no entries.
        if (AEtiquettesSeules && e.Type != TypeAce::EtiquetteObligatoire) continue;
        t += u"(";
        for (const NomType& n : kTypes)
            if (n.Valeur == e.Type) t += n.Nom;
        t += u";";
        for (const Nom8& d : kDrapeaux)
            if (e.Drapeaux & d.Valeur) t += d.Nom;
        // The three semicolons close the rights field and leave the two object identifiers empty,
        // as LireEntree requires.
        t += u";" + TexteDroits(e.Masque, e.Type) + u";;;" + SidEnSddl(e.Compte) + u")";
    }
    return t;
}

}  // namespace

CodeErreur SddlVersDescripteur(std::u16string_view ATexte, DescripteurSecurite& ADescripteur) {
    DescripteurSecurite d;
    Lecteur l(ATexte);
    // Reading into a local descriptor leaves the caller's one unchanged when the text is refused.
    if (!l.Lire(d)) return ERROR_INVALID_PARAMETER;
    ADescripteur = std::move(d);
    return ERROR_SUCCESS;
}

// A part is written when it is both asked for and present, in the fixed order O, G, D, S. The
// result is empty when nothing qualifies.
std::u16string DescripteurVersSddl(const DescripteurSecurite& ADescripteur,
                                   std::uint32_t AInformations) {
    std::u16string t;
    if ((AInformations & OWNER_SECURITY_INFORMATION) && ADescripteur.Proprietaire)
        t += u"O:" + SidEnSddl(*ADescripteur.Proprietaire);
    if ((AInformations & GROUP_SECURITY_INFORMATION) && ADescripteur.Groupe)
        t += u"G:" + SidEnSddl(*ADescripteur.Groupe);
    if ((AInformations & DACL_SECURITY_INFORMATION) && ADescripteur.Dacl.Presente)
        t += u"D:" + TexteListe(ADescripteur.Dacl, false);
    // Either bit selects the system list, but the label bit alone limits it to label entries; with
    // the SACL bit, every entry is written, labels included.
    if ((AInformations & (SACL_SECURITY_INFORMATION | LABEL_SECURITY_INFORMATION)) &&
        ADescripteur.Sacl.Presente)
        t += u"S:" + TexteListe(ADescripteur.Sacl, !(AInformations & SACL_SECURITY_INFORMATION));
    return t;
}

}  // namespace vx::plateforme
