// The password rules of a users database: defaults, setters and their
// publication, changes received from another copy, the stored state and
// the section "PSM" in every layout it had.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/base/BaseXi.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/parametres/DictionnaireParametres.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/parametres/Parametres.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"
#include "users/securite/ParametresSaisieMotsDePasse.h"

namespace vx {
namespace {

using tests::AttendreErreur;
using tests::Hexa;

// What a group handed to be published: command, argument name, value.
struct TPublication {
    std::int32_t Commande;
    std::string Nom;
    // Sixty-four bits hold both the signed and the unsigned 32-bit parameters without loss; a
    // boolean is stored as 0 or 1.
    std::int64_t Valeur;
    // Needed to compare whole vectors of publications; it takes command, name and value together.
    bool operator==(const TPublication&) const = default;
};

// Lets the test library print a publication in readable form when an assertion fails. It must stay
// in the namespace of TPublication to be found.
std::ostream& operator<<(std::ostream& AFlux, const TPublication& APublication) {
    return AFlux << APublication.Commande << " " << APublication.Nom << "=" << APublication.Valeur;
}

// Records what the rules publish instead of passing it on. There is one entry per argument and not
// per command, so a command with two arguments would give two entries with the same number.
class TPersistanceNotee : public Implements<TObjetInterfacable, IPersistanceParametresBase> {
public:
    TPersistanceNotee() : Implements(true) {}

    void PublierModification(std::int32_t AOperation, const TParametresModification& AParametres,
                             bool) override {
        for (const auto& p : AParametres) {
            std::int64_t valeur = 0;
            // The value is fetched through the first of the three interfaces that the parameter
            // answers. Another type is recorded as -999, which makes the comparison fail instead
            // of losing the publication.
            if (auto i = Supports<IParametreInteger>(p))
                valeur = i->GetValeur();
            else if (auto c = Supports<IParametreCardinal>(p))
                valeur = c->GetValeur();
            else if (auto b = Supports<IParametreBooleen>(p))
                valeur = b->GetValeur();
            else
                valeur = -999;
            Publications.push_back({AOperation, Utf16VersUtf8(p->GetNom()), valeur});
        }
    }
    // The rules ask this before publishing. When it answers true a setter still changes its value,
    // but PublierModification is not called.
    bool SansPublication() override { return NePasPublier; }
    std::int32_t GetGenreBase() override { return 0; }
    String GetNomFichier() override { return {}; }
    bool EstChargee() override { return true; }

    // Publication is on unless a test turns it off, and it may be switched while the object is
    // attached.
    bool NePasPublier = false;
    std::vector<TPublication> Publications;
};

// The rules of one base, freed with their last reference.
struct TRegles {
    TRegles() : Regles(Creer<TParametresSaisieMotsDePasse>()) {}
    // Liberer runs while the member below still holds its reference; that one is given up
    // afterwards, when the members are destroyed.
    ~TRegles() { Regles->Liberer(); }
    RefPtr<TParametresSaisieMotsDePasse> Regles;
};

// Gives the option set as a bit mask, so that one number checks the whole set. The cast is there
// because the getter is not const; nothing is modified.
std::uint32_t Options(const TParametresSaisieMotsDePasse& ARegles) {
    return TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
        const_cast<TParametresSaisieMotsDePasse&>(ARegles).GetOptionsGenerationMotDePasse());
}
// The same for the two-factor modes, which have their own bit numbering: a mask from here must not
// be compared with one from Options.
std::uint32_t Modes(const TParametresSaisieMotsDePasse& ARegles) {
    return TMethodesModesGestionDoubleAuthentification::EnsembleEnCardinal(
        const_cast<TParametresSaisieMotsDePasse&>(ARegles).GetModesDoubleAuthentification());
}

Possede<TBinaryFormatter> FormateurVide() {
    return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), nullptr);
}

// Returns the whole content whatever the current position. The size is taken first, then the
// stream is rewound, because writing leaves it at the end. It ends there again, so a caller who
// wants to read must set the position back to 0. An empty stream is not read at all.
Octets OctetsDe(TBinaryFormatter& AFormateur) {
    TStream* flux = AFormateur.GetFlux();
    Octets octets(static_cast<std::size_t>(flux->GetSize()));
    flux->SetPosition(0);
    if (!octets.empty()) flux->ReadBuffer(octets.data(), static_cast<std::int64_t>(octets.size()));
    return octets;
}

// A new object holds zeros, not usable rules. The defaults come from ReInitialiserParDefaut, which
// the other tests call explicitly when they need them.
TEST(ParametresSaisieMotsDePasse, ZeroALaCreationPuisLesValeursParDefaut) {
    TRegles r;
    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 0);
    EXPECT_EQ(Options(*r.Regles), 0u);
    EXPECT_EQ(r.Regles->GetDureeMaximumMotDePasse(), 0);
    EXPECT_FALSE(r.Regles->GetAutoriserReInitialisationCodePIN());

    r.Regles->ReInitialiserParDefaut();
    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 10);
    // 11 is 1 + 2 + 8. The special character option, whose bit is 4, is not among the defaults.
    EXPECT_EQ(Options(*r.Regles), 11u);
    EXPECT_EQ(r.Regles->GetDureeMaximumMotDePasse(), 330);
    EXPECT_EQ(r.Regles->GetPolitiqueChangementMotDePassePerime(), PCMPP_Aucune);
    EXPECT_FALSE(r.Regles->GetActiverEnvoiCodePINParSMS());
    // 14 is 2 + 4 + 8: of the four mode bits, just the lowest is clear.
    EXPECT_EQ(Modes(*r.Regles), 14u);
    EXPECT_TRUE(r.Regles->GetAutoriserReInitialisationCodePIN());
}

// Both interfaces lead to one object, so a value written through the RW one is seen at once
// through the other.
TEST(ParametresSaisieMotsDePasse, RepondACesDeuxInterfaces) {
    TRegles r;
    r.Regles->ReInitialiserParDefaut();
    RefPtr<IParametresSaisieMotsDePasse> lecture =
        Supports<IParametresSaisieMotsDePasse>(r.Regles->CommeInterface());
    RefPtr<IParametresSaisieMotsDePasseRW> ecriture =
        Supports<IParametresSaisieMotsDePasseRW>(r.Regles->CommeInterface());
    ASSERT_TRUE(lecture);
    ASSERT_TRUE(ecriture);
    ecriture->SetDureeMaximumMotDePasse(90);
    EXPECT_EQ(lecture->GetDureeMaximumMotDePasse(), 90);
}

// The command numbers and argument names below are the contract with AppliquerModification, which
// takes the same ones on the receiving side. Changing one here alone would cut the copies off from
// each other.
TEST(ParametresSaisieMotsDePasse, ChaqueSetterPublieSaCommandeQuandLaValeurChange) {
    struct Cas {
        // Run twice for a case, so it has to set a fixed value and not step from the current one.
        std::function<void(TParametresSaisieMotsDePasse&)> Changer;
        TPublication Attendue;
    };
    // Each value differs from the default, otherwise the first call would publish nothing: 14
    // against 10, mask 4 against 11, 60 against 330, and so on down to false against true. Sets
    // are published as their masks, the policy as its number.
    const Cas cas[] = {
        {[](auto& p) { p.SetTailleMinMotDePasse(14); }, {1, "ATailleMinMotDePasse", 14}},
        {[](auto& p) { p.SetOptionsGenerationMotDePasse({OGMDP_AvecAuMoinsUnCaractereSpecial}); },
         {2, "AOptionsGenerationMotDePasse", 4}},
        {[](auto& p) { p.SetDureeMaximumMotDePasse(60); }, {3, "ADureeMaximumMotDePasse", 60}},
        {[](auto& p) { p.SetPolitiqueChangementMotDePassePerime(PCMMP_ForcerChangement); },
         {4, "APolitiqueChangementMotDePassePerime", 2}},
        {[](auto& p) { p.SetActiverEnvoiCodePINParSMS(true); },
         {5, "AActiverEnvoiCodePINParSMS", 1}},
        {[](auto& p) { p.SetModesDoubleAuthentification({MGDA_SaisieCodePIN}); },
         {6, "AModesDoubleAuthentification", 8}},
        {[](auto& p) { p.SetAutoriserReInitialisationCodePIN(false); },
         {7, "AAutoriserReInitialisationCodePIN", 0}},
    };
    for (const Cas& c : cas) {
        TRegles r;
        // The defaults are set before the persistence is attached, so the record holds just what
        // Changer causes.
        r.Regles->ReInitialiserParDefaut();
        RefPtr<TPersistanceNotee> persistance(Creer<TPersistanceNotee>());
        r.Regles->SetPersistance(persistance.get());
        c.Changer(*r.Regles);
        // Comparing with a vector of one entry checks the number of publications as well as their
        // content.
        EXPECT_EQ(persistance->Publications, std::vector<TPublication>{c.Attendue});
        // The same value again: nothing more.
        c.Changer(*r.Regles);
        EXPECT_EQ(persistance->Publications.size(), 1u) << c.Attendue;
        // The persistence is declared after the rules and is therefore released before them;
        // detaching it first means they no longer refer to it when they are freed.
        r.Regles->SetPersistance(nullptr);
    }
}

// Turning publication off must not hold back the change itself: the minimum still goes from 0 to
// 10.
TEST(ParametresSaisieMotsDePasse, SansPublicationLaValeurChangeSeulement) {
    TRegles r;
    RefPtr<TPersistanceNotee> persistance(Creer<TPersistanceNotee>());
    persistance->NePasPublier = true;
    r.Regles->SetPersistance(persistance.get());
    r.Regles->ReInitialiserParDefaut();
    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 10);
    EXPECT_TRUE(persistance->Publications.empty());
    r.Regles->SetPersistance(nullptr);
}

// One dictionary with the arguments of the seven commands, under the names used for publishing.
// Numbers and the policy travel as integers, sets as cardinals, switches as booleans. The values
// differ from the defaults, so each command makes a real change.
TDictionnaireParametres DictionnaireRecu() {
    TDictionnaireParametres d;
    d[u"ATailleMinMotDePasse"] = TParametreInteger::Creer(16, u"ATailleMinMotDePasse");
    // Bits above the options' five are dropped.
    d[u"AOptionsGenerationMotDePasse"] =
        TParametreCardinal::Creer(0xFFFFFF05u, u"AOptionsGenerationMotDePasse");
    d[u"ADureeMaximumMotDePasse"] = TParametreInteger::Creer(45, u"ADureeMaximumMotDePasse");
    d[u"APolitiqueChangementMotDePassePerime"] =
        TParametreInteger::Creer(1, u"APolitiqueChangementMotDePassePerime");
    d[u"AActiverEnvoiCodePINParSMS"] =
        TParametreBooleen::Creer(true, u"AActiverEnvoiCodePINParSMS");
    // Four modes exist, so of 0xF6 the low half remains: 0x06.
    d[u"AModesDoubleAuthentification"] =
        TParametreCardinal::Creer(0xF6u, u"AModesDoubleAuthentification");
    d[u"AAutoriserReInitialisationCodePIN"] =
        TParametreBooleen::Creer(false, u"AAutoriserReInitialisationCodePIN");
    return d;
}

// A received command takes its argument from the dictionary by name and goes through the ordinary
// setter, with the setter's rule of publishing a changed value.
TEST(ParametresSaisieMotsDePasse, UnChangementRecuPasseParLesSetters) {
    TRegles r;
    r.Regles->ReInitialiserParDefaut();
    RefPtr<TPersistanceNotee> persistance(Creer<TPersistanceNotee>());
    r.Regles->SetPersistance(persistance.get());
    const TDictionnaireParametres d = DictionnaireRecu();
    // Each command looks up its own argument and leaves the others alone, so the complete
    // dictionary can serve for the seven of them.
    for (std::int32_t commande = 1; commande <= 7; ++commande)
        r.Regles->AppliquerModification(commande, d);
    r.Regles->AppliquerModification(8, d);  // unknown: ignored
    // The number just below the valid range is ignored too; the count of seven publications
    // further down covers both calls.
    r.Regles->AppliquerModification(0, d);

    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 16);
    // 0xFFFFFF05 cut to the five option bits, 0x1F, leaves 0x05.
    EXPECT_EQ(Options(*r.Regles), 0x05u);
    EXPECT_EQ(r.Regles->GetDureeMaximumMotDePasse(), 45);
    EXPECT_EQ(r.Regles->GetPolitiqueChangementMotDePassePerime(), PCMMP_SignalerSeulement);
    EXPECT_TRUE(r.Regles->GetActiverEnvoiCodePINParSMS());
    EXPECT_EQ(Modes(*r.Regles), 0x06u);
    EXPECT_FALSE(r.Regles->GetAutoriserReInitialisationCodePIN());
    // Publication being on, each applied change went out again.
    ASSERT_EQ(persistance->Publications.size(), 7u);
    // Index 1 is the second command. It carries 5, the set after the cut, and not the number that
    // was received.
    EXPECT_EQ(persistance->Publications[1], (TPublication{2, "AOptionsGenerationMotDePasse", 5}));

    // Publication off: applied, not published.
    persistance->NePasPublier = true;
    // A dictionary with the single argument of command 1 is enough. 18 differs from the 16 applied
    // before, so silence here is due to the switch and not to an unchanged value.
    TDictionnaireParametres taille;
    taille[u"ATailleMinMotDePasse"] = TParametreInteger::Creer(18, u"ATailleMinMotDePasse");
    r.Regles->AppliquerModification(1, taille);
    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 18);
    EXPECT_EQ(persistance->Publications.size(), 7u);
    r.Regles->SetPersistance(nullptr);
}

// The dictionary holds the argument of command 3, while commands 1 and 6 are applied. The lookup
// fails before the setter is reached, so minimum and modes keep their defaults.
TEST(ParametresSaisieMotsDePasse, UnArgumentManquantLeveEtLaisseLeChamp) {
    TRegles r;
    r.Regles->ReInitialiserParDefaut();
    TDictionnaireParametres d;
    d[u"ADureeMaximumMotDePasse"] = TParametreInteger::Creer(45, u"ADureeMaximumMotDePasse");
    AttendreErreur<EExceptionLectureFichier>([&] { r.Regles->AppliquerModification(1, d); },
                                             u"Nom de paramètres inconnu");
    EXPECT_EQ(r.Regles->GetTailleMinMotDePasse(), 10);
    EXPECT_THROW(r.Regles->AppliquerModification(6, d), EExceptionLectureFichier);
    EXPECT_EQ(Modes(*r.Regles), 14u);
}

// The state has no tag, no version and no field names, so its meaning rests on order and width
// alone. Inserting or moving a field would make stored states unreadable.
TEST(ParametresSaisieMotsDePasse, LEtatStockeDansLOrdreDesChamps) {
    TRegles r;
    r.Regles->ReInitialiserParDefaut();
    // A policy other than the default puts a 1 in its place, which would otherwise not stand out
    // from a zero field.
    r.Regles->SetPolitiqueChangementMotDePassePerime(PCMMP_SignalerSeulement);
    auto f = FormateurVide();
    r.Regles->SerialiserEtat(f.get());
    // Numbers take four bytes, low byte first, and booleans one: 0A is 10, 0B is 11, 4A 01 is
    // 0x14A or 330, then policy 1, SMS off, modes 0E or 14, and the PIN switch on. That makes 22
    // bytes.
    EXPECT_EQ(OctetsDe(*f), Hexa("0A000000 0B000000 4A010000 01000000 00 0E000000 01"));

    // These rules are left at their zeros, without defaults, so the values checked below can come
    // from nowhere but the stream.
    TRegles relu;
    // OctetsDe has left the stream at its end.
    f->GetFlux()->SetPosition(0);
    relu.Regles->DeserialiserEtat(f.get());
    EXPECT_EQ(relu.Regles->GetTailleMinMotDePasse(), 10);
    EXPECT_EQ(Options(*relu.Regles), 11u);
    EXPECT_EQ(relu.Regles->GetDureeMaximumMotDePasse(), 330);
    EXPECT_EQ(relu.Regles->GetPolitiqueChangementMotDePassePerime(), PCMMP_SignalerSeulement);
    EXPECT_FALSE(relu.Regles->GetActiverEnvoiCodePINParSMS());
    EXPECT_EQ(Modes(*relu.Regles), 14u);
    EXPECT_TRUE(relu.Regles->GetAutoriserReInitialisationCodePIN());
}

// --- The section "PSM" -------------------------------------------------------------------

// A base with nothing of its own: the engine only needs one.
class TBaseVide : public TBaseXi {
public:
    TBaseVide() : TBaseXi(7) {}

protected:
    void DeclarerTables() override {}
};

// An engine at the version of a file being read, first written at
// AOrigine, with the rules' section bound to it.
struct TSectionPSM {
    TSectionPSM(const TypeVersion& AVersion, const TypeVersion& AOrigine)
        : BaseXi(CreerBaseXi<TBaseVide>()),
          Base(Creer<TNetBase>(3, BaseXi.get(), 0, nullptr, nullptr)),
          Section(Creer<TNetParametresSaisieMotsDePasse>(Base.get(), R.Regles.get())) {
        // The flag separates the two versions: true sets the one the file was first written in,
        // false the one it has now. The section needs both, since the layout follows the current
        // version and one correction follows the origin.
        Base->SetVersion(AOrigine, true);
        Base->SetVersion(AVersion, false);
        // Values a layout does not hold keep what the rules had.
        R.Regles->ReInitialiserParDefaut();
    }
    // Section is a plain pointer and is freed by hand while the Base it was created on still
    // exists. Base goes next; BaseXi and the rules follow as members after this body.
    ~TSectionPSM() {
        Section->Liberer();
        Base.reset();
    }

    // Reads the tag and the items AEcrire writes; expects every byte read.
    void Lire(const std::function<void(IFormatter*)>& AEcrire) {
        auto f = FormateurVide();
        // Section->Lire expects the tag before the values, so AEcrire must not write it again.
        f->WriteString(u"PSM");
        AEcrire(f.get());
        f->GetFlux()->SetPosition(0);
        Section->Lire(f.get());
        // Catches a layout that reads too little; one that reads too much already fails with a
        // read error.
        EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    }

    // The order of these members matters: they are initialised as declared, and each of the later
    // ones is built from those above it.
    TRegles R;
    std::unique_ptr<TBaseXi> BaseXi;
    RefPtr<TNetBase> Base;
    TNetParametresSaisieMotsDePasse* Section;
};

// The oldest layout has two values, the minimum and the options. The minimum of 6 comes out as 8,
// and the duration, which the file does not hold, stays at the default 330.
TEST(NetParametresSaisieMotsDePasse, AvantLaDureeMaximumDeuxValeurs) {
    // Minimum 6 and no option, in a 6.0.0 file.
    const auto ecrire = [](IFormatter* f) {
        f->WriteInteger(6);
        f->WriteCardinal(0);
    };
    TSectionPSM depuis6({6, 0, 0}, {6, 0, 0});
    depuis6.Lire(ecrire);
    EXPECT_EQ(depuis6.R.Regles->GetTailleMinMotDePasse(), 8);
    // The 0 that was read has replaced the default 11. This matters for the next case, where 11
    // must therefore come from the correction.
    EXPECT_EQ(Options(*depuis6.R.Regles), 0u);
    EXPECT_EQ(depuis6.R.Regles->GetDureeMaximumMotDePasse(), 330);

    // The same section in a file first written in 5.0.1: the three kinds
    // are added.
    TSectionPSM depuis5({6, 0, 0}, {5, 0, 1});
    // The same bytes and the same current version; the origin alone differs. 5.0.1 is older than
    // 5.0.2, so the mask 0 gets 1 + 2 + 8 and becomes 11.
    depuis5.Lire(ecrire);
    EXPECT_EQ(depuis5.R.Regles->GetTailleMinMotDePasse(), 8);
    EXPECT_EQ(Options(*depuis5.R.Regles), 11u);

    // 5.0.2 is not older than itself.
    TSectionPSM depuis502({6, 0, 0}, {5, 0, 2});
    // At the limit itself nothing is added, which pins the comparison as strictly older.
    depuis502.Lire(ecrire);
    EXPECT_EQ(Options(*depuis502.R.Regles), 0u);
}

// This layout adds the maximum duration and a boolean that no longer has a rule. The boolean must
// still be consumed, or whatever follows the section in the file would be read out of place.
TEST(NetParametresSaisieMotsDePasse, De601A800LaDureeEtUnBooleenIgnore) {
    TSectionPSM s({7, 0, 0}, {7, 0, 0});
    s.Lire([](IFormatter* f) {
        f->WriteInteger(12);
        f->WriteCardinal(0x04);
        f->WriteInteger(90);
        // Written as true so that storing it by mistake in the SMS switch, which is expected to
        // stay false, would show.
        f->WriteBoolean(true);
    });
    EXPECT_EQ(s.R.Regles->GetTailleMinMotDePasse(), 12);
    EXPECT_EQ(Options(*s.R.Regles), 0x04u);
    EXPECT_EQ(s.R.Regles->GetDureeMaximumMotDePasse(), 90);
    EXPECT_FALSE(s.R.Regles->GetActiverEnvoiCodePINParSMS());
}

// In 8.0.0 the unused boolean is followed by the SMS switch and the modes. A mode mask of 0x01 is
// replaced by 14, while another choice is kept.
TEST(NetParametresSaisieMotsDePasse, En800PasEncoreChoisiVeutDireTousLesModes) {
    const auto ecrire = [](std::uint32_t AModes) {
        // The returned function outlives this call, hence the capture by value.
        return [AModes](IFormatter* f) {
            f->WriteInteger(10);
            f->WriteCardinal(0x0B);
            f->WriteInteger(200);
            // The two booleans have opposite values: reading the SMS switch as true proves that
            // the second one is used.
            f->WriteBoolean(false);
            f->WriteBoolean(true);
            f->WriteCardinal(AModes);
        };
    };
    TSectionPSM pasChoisi({8, 0, 0}, {8, 0, 0});
    // Takes the default 14 away beforehand, so that finding 14 afterwards shows the replacement at
    // work and not a leftover.
    pasChoisi.R.Regles->SetModesDoubleAuthentification({MGDA_Inactive});
    pasChoisi.Lire(ecrire(0x01));
    EXPECT_EQ(Modes(*pasChoisi.R.Regles), 14u);
    EXPECT_EQ(pasChoisi.R.Regles->GetDureeMaximumMotDePasse(), 200);
    EXPECT_TRUE(pasChoisi.R.Regles->GetActiverEnvoiCodePINParSMS());

    // A fourth version number of 5 still belongs to the 8.0.0 layout, and 0x08 comes through
    // unchanged.
    TSectionPSM choisi({8, 0, 0, 5}, {8, 0, 0});
    choisi.Lire(ecrire(0x08));
    EXPECT_EQ(Modes(*choisi.R.Regles), 0x08u);
}

// From 8.0.1 the old boolean is gone and the policy stands in its place as a four-byte number,
// before the SMS switch and the modes. A mask of 0x01 is no longer turned into 14.
TEST(NetParametresSaisieMotsDePasse, De801A807LaPolitiqueSansLaReinitialisationDuPIN) {
    TSectionPSM s({8, 0, 6}, {8, 0, 6});
    // The default is true and this layout has no such field, so false at the end shows that the
    // reading leaves the rule alone.
    s.R.Regles->SetAutoriserReInitialisationCodePIN(false);
    s.Lire([](IFormatter* f) {
        f->WriteInteger(14);
        f->WriteCardinal(0x1F);
        f->WriteInteger(30);
        f->WriteInteger(2);
        f->WriteBoolean(true);
        f->WriteCardinal(0x01);  // kept as it is from here on
    });
    EXPECT_EQ(s.R.Regles->GetTailleMinMotDePasse(), 14);
    EXPECT_EQ(Options(*s.R.Regles), 0x1Fu);
    EXPECT_EQ(s.R.Regles->GetDureeMaximumMotDePasse(), 30);
    EXPECT_EQ(s.R.Regles->GetPolitiqueChangementMotDePassePerime(), PCMMP_ForcerChangement);
    EXPECT_TRUE(s.R.Regles->GetActiverEnvoiCodePINParSMS());
    EXPECT_EQ(Modes(*s.R.Regles), 0x01u);
    EXPECT_FALSE(s.R.Regles->GetAutoriserReInitialisationCodePIN());
}

// Covers the present layout by writing and reading it with the section itself. A field changed in
// Ecrire but not in Lire, or the reverse, shows up here.
TEST(NetParametresSaisieMotsDePasse, DepuisLa807LEcritureSeRelitALIdentique) {
    TSectionPSM ecrite({8, 0, 7}, {8, 0, 7});
    // The three values set differ from the defaults that the second section starts with, so they
    // can reach it through the stream alone.
    ecrite.R.Regles->SetTailleMinMotDePasse(16);
    ecrite.R.Regles->SetPolitiqueChangementMotDePassePerime(PCMMP_SignalerSeulement);
    ecrite.R.Regles->SetAutoriserReInitialisationCodePIN(false);
    auto f = FormateurVide();
    // Ecrire puts the tag in front itself, so none is written by hand as in the other tests.
    ecrite.Section->Ecrire(f.get());

    TSectionPSM lue({8, 0, 7}, {8, 0, 7});
    f->GetFlux()->SetPosition(0);
    lue.Section->Lire(f.get());
    EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    EXPECT_EQ(lue.R.Regles->GetTailleMinMotDePasse(), 16);
    EXPECT_EQ(lue.R.Regles->GetPolitiqueChangementMotDePassePerime(), PCMMP_SignalerSeulement);
    EXPECT_FALSE(lue.R.Regles->GetAutoriserReInitialisationCodePIN());
    EXPECT_EQ(Modes(*lue.R.Regles), 14u);
}

// At 8.0.1 the policy, the SMS switch and the modes should follow the duration, so the stream runs
// out. The two failures have different types: EReadError for missing bytes,
// EExceptionLectureFichier for a wrong tag.
TEST(NetParametresSaisieMotsDePasse, UneSectionTropCourteOuDecaleeLeve) {
    TSectionPSM courte({8, 0, 1}, {8, 0, 1});
    auto f = FormateurVide();
    f->WriteString(u"PSM");
    f->WriteInteger(10);
    f->WriteCardinal(0x0B);
    f->WriteInteger(330);
    f->GetFlux()->SetPosition(0);
    EXPECT_THROW(courte.Section->Lire(f.get()), EReadError);

    TSectionPSM decalee({8, 0, 7}, {8, 0, 7});
    auto g = FormateurVide();
    // Nothing follows this tag, so a section that did not check it would fail with EReadError. The
    // other exception proves that the tag is examined first.
    g->WriteString(u"PARAM");
    g->GetFlux()->SetPosition(0);
    EXPECT_THROW(decalee.Section->Lire(g.get()), EExceptionLectureFichier);
}

TEST(NetDonneeParametresBaseUTI, EcriteEnVersion4010) {
    auto baseXi = CreerBaseXi<TBaseVide>();
    RefPtr<TNetBase> base(Creer<TNetBase>(3, baseXi.get(), 0, nullptr, nullptr));
    auto* item = Creer<TNetDonneeParametresBaseUTI>(base.get());
    EXPECT_EQ(item->GetVersion(), (TypeVersion{4, 0, 1, 0}));
    EXPECT_EQ(item->GetNom(), u"PARAMBASE");
    // The item is held by a plain pointer and must be freed by hand, before the base it was
    // created on goes out of scope.
    item->Liberer();
}

// Converting to a set and back works as a filter: bits that match no member disappear. Five
// options leave 0x1F and four modes leave 0x0F, so a new member of either enumeration changes
// these numbers.
TEST(MethodesEnsembles, SeulsLesBitsDeLEnumerationComptent) {
    EXPECT_EQ(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                  TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(0xFFFFFFFFu)),
              0x1Fu);
    EXPECT_EQ(TMethodesModesGestionDoubleAuthentification::EnsembleEnCardinal(
                  TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(0xFFFFFFFFu)),
              0x0Fu);
    // 0x12 is 16 + 2, that is bits 1 and 4, which are the two options expected below; the letter
    // option has another bit and stays out.
    const TypeOptionsGenerationMotDePasse options =
        TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(0x12);
    EXPECT_TRUE(options.Contient(OGMDP_AvecAuMoinsUnChiffre));
    EXPECT_TRUE(options.Contient(OGMDP_AvecControleIdentifiantDifferent));
    EXPECT_FALSE(options.Contient(OGMDP_AvecAuMoinsUneLettre));
}

}  // namespace
}  // namespace vx
