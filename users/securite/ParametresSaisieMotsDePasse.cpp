/*
 * Keeps the password rules in memory, spreads each change to the other copies and moves the rules
 * to and from the users database file. A setter compares, prepares, assigns and then publishes a
 * command; AppliquerModification turns a received command back into a call of the same setter.
 * SerialiserEtat and DeserialiserEtat are mirror images and carry the whole state. Lire uses
 * DeserialiserEtat for the newest layout and goes value by value through the setters for older
 * ones, then corrects what old files may bring. Ecrire knows the newest layout only.
 */
#include "users/securite/ParametresSaisieMotsDePasse.h"

#include "database/netbase/NetBase.h"
#include "database/parametres/DictionnaireParametres.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/parametres/Parametres.h"

namespace vx {

namespace {

// The layouts of the "PSM" section by the version of the file.
const TypeVersion kVersionDureeMaximum{6, 0, 1};
// From 8.0.0 the section also carries the SMS flag and the two-factor modes, after the maximum age
// and its extra flag.
const TypeVersion kVersionDoubleAuthentification{8, 0, 0};
// From 8.0.1 the policy stands where the extra flag was, as an Integer instead of a Boolean.
const TypeVersion kVersionPolitique{8, 0, 1};
// From 8.0.7 the section ends with the PIN reset permission and equals what SerialiserEtat writes.
const TypeVersion kVersionObjetComplet{8, 0, 7};
// Files first written before this version had no required kinds yet.
const TypeVersion kVersionTypesObligatoires{5, 0, 2};
// The shortest minimum length a file may bring.
constexpr std::int32_t kTailleMinMotDePasseLue = 8;

}  // namespace

// --- _TParametresSaisieMotsDePasse ---------------------------------------------------------

void _TParametresSaisieMotsDePasse::ReInitialiserParDefaut() {
    // The defaults pass through the setters, so each field that really changes is prepared and
    // published as its own command. On a newly built object the length goes from 0 to 10 and is
    // published, while the SMS flag is already false and its setter does nothing.
    SetTailleMinMotDePasse(kTailleMinMotDePasseParDefaut);
    SetOptionsGenerationMotDePasse(kOptionsGenerationMotDePasseParDefaut);
    SetDureeMaximumMotDePasse(kDureeMaximumMotDePasseParDefaut);
    SetPolitiqueChangementMotDePassePerime(PCMPP_Aucune);
    SetActiverEnvoiCodePINParSMS(false);
    SetModesDoubleAuthentification(kModesDoubleAuthentificationParDefaut);
    SetAutoriserReInitialisationCodePIN(true);
}

void _TParametresSaisieMotsDePasse::SetTailleMinMotDePasse(std::int32_t ATailleMinMotDePasse) {
    // An equal value leaves before PreparerModification, so it neither saves a state nor sends a
    // command. The other setters start the same way.
    if (ATailleMinMotDePasse == FTailleMinMotDePasse) return;
    // This has to come before the assignment: the state saved for a rollback must still hold the
    // old value.
    PreparerModification();
    FTailleMinMotDePasse = ATailleMinMotDePasse;
    // Without publication the field has changed all the same; only the command is skipped. The
    // argument name must match, letter for letter, the one AppliquerModification asks for under
    // the same command number.
    if (!SansPublication())
        PublierModification(
            kCmdTailleMinMotDePasse,
            {TParametreInteger::Creer(ATailleMinMotDePasse, u"ATailleMinMotDePasse")});
}

void _TParametresSaisieMotsDePasse::SetOptionsGenerationMotDePasse(
    const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) {
    if (AOptionsGenerationMotDePasse == FOptionsGenerationMotDePasse) return;
    PreparerModification();
    FOptionsGenerationMotDePasse = AOptionsGenerationMotDePasse;
    // The set travels as a Cardinal with one bit per option, masked to its five lowest bits.
    // AppliquerModification rebuilds the set with CardinalEnEnsemble.
    if (!SansPublication())
        PublierModification(
            kCmdOptionsGenerationMotDePasse,
            {TParametreCardinal::Creer(TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(
                                           AOptionsGenerationMotDePasse),
                                       u"AOptionsGenerationMotDePasse")});
}

void _TParametresSaisieMotsDePasse::SetDureeMaximumMotDePasse(
    std::int32_t ADureeMaximumMotDePasse) {
    if (ADureeMaximumMotDePasse == FDureeMaximumMotDePasse) return;
    PreparerModification();
    FDureeMaximumMotDePasse = ADureeMaximumMotDePasse;
    if (!SansPublication())
        PublierModification(
            kCmdDureeMaximumMotDePasse,
            {TParametreInteger::Creer(ADureeMaximumMotDePasse, u"ADureeMaximumMotDePasse")});
}

void _TParametresSaisieMotsDePasse::SetPolitiqueChangementMotDePassePerime(
    TypePolitiqueChangementMotDePassePerime APolitiqueChangementMotDePassePerime) {
    if (APolitiqueChangementMotDePassePerime == FPolitiqueChangementMotDePassePerime) return;
    PreparerModification();
    FPolitiqueChangementMotDePassePerime = APolitiqueChangementMotDePassePerime;
    // The policy travels as the number of its enumeration value, so renumbering the enumeration
    // would change the meaning of commands and of files already written.
    if (!SansPublication())
        PublierModification(kCmdPolitiqueChangementMotDePassePerime,
                            {TParametreInteger::Creer(
                                static_cast<std::int32_t>(APolitiqueChangementMotDePassePerime),
                                u"APolitiqueChangementMotDePassePerime")});
}

void _TParametresSaisieMotsDePasse::SetActiverEnvoiCodePINParSMS(bool AActiverEnvoiCodePINParSMS) {
    if (AActiverEnvoiCodePINParSMS == FActiverEnvoiCodePINParSMS) return;
    PreparerModification();
    FActiverEnvoiCodePINParSMS = AActiverEnvoiCodePINParSMS;
    if (!SansPublication())
        PublierModification(
            kCmdActiverEnvoiCodePINParSMS,
            {TParametreBooleen::Creer(AActiverEnvoiCodePINParSMS, u"AActiverEnvoiCodePINParSMS")});
}

void _TParametresSaisieMotsDePasse::SetModesDoubleAuthentification(
    const TypeModesGestionDoubleAuthentification& AModesDoubleAuthentification) {
    if (AModesDoubleAuthentification == FModesDoubleAuthentification) return;
    PreparerModification();
    FModesDoubleAuthentification = AModesDoubleAuthentification;
    // Same path as the generation options, but the mask keeps four bits, one for each mode.
    if (!SansPublication())
        PublierModification(kCmdModesDoubleAuthentification,
                            {TParametreCardinal::Creer(
                                TMethodesModesGestionDoubleAuthentification::EnsembleEnCardinal(
                                    AModesDoubleAuthentification),
                                u"AModesDoubleAuthentification")});
}

void _TParametresSaisieMotsDePasse::SetAutoriserReInitialisationCodePIN(
    bool AAutoriserReInitialisationCodePIN) {
    if (AAutoriserReInitialisationCodePIN == FAutoriserReInitialisationCodePIN) return;
    PreparerModification();
    FAutoriserReInitialisationCodePIN = AAutoriserReInitialisationCodePIN;
    if (!SansPublication())
        PublierModification(kCmdAutoriserReInitialisationCodePIN,
                            {TParametreBooleen::Creer(AAutoriserReInitialisationCodePIN,
                                                      u"AAutoriserReInitialisationCodePIN")});
}

// The order and kind of these writes are the file layout from 8.0.7 on. A field added, moved or
// retyped here needs the same change in DeserialiserEtat, and a new version step in Lire so that
// existing files can still be read.
void _TParametresSaisieMotsDePasse::SerialiserEtat(IFormatter* AFormateur) {
    AFormateur->WriteInteger(FTailleMinMotDePasse);
    AFormateur->WriteCardinal(
        TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(FOptionsGenerationMotDePasse));
    AFormateur->WriteInteger(FDureeMaximumMotDePasse);
    AFormateur->WriteInteger(static_cast<std::int32_t>(FPolitiqueChangementMotDePassePerime));
    AFormateur->WriteBoolean(FActiverEnvoiCodePINParSMS);
    AFormateur->WriteCardinal(TMethodesModesGestionDoubleAuthentification::EnsembleEnCardinal(
        FModesDoubleAuthentification));
    AFormateur->WriteBoolean(FAutoriserReInitialisationCodePIN);
}

// Assigns the fields directly, so no state is saved and no command is sent, unlike the older
// layouts that Lire passes through the setters.
void _TParametresSaisieMotsDePasse::DeserialiserEtat(IFormatter* AFormateur) {
    FTailleMinMotDePasse = AFormateur->ReadInteger();
    // Bits above the fifth are dropped on the way in: a stored 0x3F gives the set 0x1F.
    FOptionsGenerationMotDePasse =
        TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(AFormateur->ReadCardinal());
    FDureeMaximumMotDePasse = AFormateur->ReadInteger();
    FPolitiqueChangementMotDePassePerime =
        static_cast<TypePolitiqueChangementMotDePassePerime>(AFormateur->ReadInteger());
    FActiverEnvoiCodePINParSMS = AFormateur->ReadBoolean();
    FModesDoubleAuthentification =
        TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(AFormateur->ReadCardinal());
    FAutoriserReInitialisationCodePIN = AFormateur->ReadBoolean();
}

// Replays a published command on this copy. Going through the setters keeps their rules here too:
// an equal value does nothing, and a real change is prepared for a rollback. The argument is
// fetched before the setter starts, so a missing one raises while the field is still untouched.
void _TParametresSaisieMotsDePasse::AppliquerModification(
    std::int32_t AIndex, const TDictionnaireParametres& AParametres) {
    switch (AIndex) {
        case kCmdTailleMinMotDePasse:
            SetTailleMinMotDePasse(AParametres.GetInteger(u"ATailleMinMotDePasse"));
            break;
        case kCmdOptionsGenerationMotDePasse:
            SetOptionsGenerationMotDePasse(TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(
                AParametres.GetCardinal(u"AOptionsGenerationMotDePasse")));
            break;
        case kCmdDureeMaximumMotDePasse:
            SetDureeMaximumMotDePasse(AParametres.GetInteger(u"ADureeMaximumMotDePasse"));
            break;
        case kCmdPolitiqueChangementMotDePassePerime:
            SetPolitiqueChangementMotDePassePerime(
                static_cast<TypePolitiqueChangementMotDePassePerime>(
                    AParametres.GetInteger(u"APolitiqueChangementMotDePassePerime")));
            break;
        case kCmdActiverEnvoiCodePINParSMS:
            SetActiverEnvoiCodePINParSMS(AParametres.GetBooleen(u"AActiverEnvoiCodePINParSMS"));
            break;
        case kCmdModesDoubleAuthentification:
            SetModesDoubleAuthentification(
                TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(
                    AParametres.GetCardinal(u"AModesDoubleAuthentification")));
            break;
        case kCmdAutoriserReInitialisationCodePIN:
            SetAutoriserReInitialisationCodePIN(
                AParametres.GetBooleen(u"AAutoriserReInitialisationCodePIN"));
            break;
        // An unknown command number is ignored, without an error.
        default:
            break;
    }
}

// --- TNetParametresSaisieMotsDePasse --------------------------------------------------------

TNetParametresSaisieMotsDePasse::TNetParametresSaisieMotsDePasse(
    TNetBase* ANetBase, TParametresSaisieMotsDePasse* ARegles)
    : TNetParametresBase(ANetBase, kTag, ARegles), FNetBase(ANetBase), FRegles(ARegles) {}

// Reads the name first because Ecrire puts it before the rules. The version then picks the layout,
// and the two corrections at the end apply whichever layout was read.
void TNetParametresSaisieMotsDePasse::Lire(IFormatter* AFormateur) {
    LireNom(AFormateur);
    if (!FRegles) return;
    const TypeVersion version = FNetBase ? FNetBase->GetVersion() : TypeVersion();
    // The tests run from the newest layout to the oldest, so each branch needs only its lower
    // bound. A file of version 8.0.3 fails this one, passes the next and is read as six values.
    if (version >= kVersionObjetComplet) {
        FRegles->DeserialiserEtat(AFormateur);
    } else if (version >= kVersionPolitique) {
        // This layout lacks only the PIN reset permission. That field keeps the value the object
        // already had, which is true after ReInitialiserParDefaut.
        FRegles->SetTailleMinMotDePasse(AFormateur->ReadInteger());
        FRegles->SetOptionsGenerationMotDePasse(
            TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(AFormateur->ReadCardinal()));
        FRegles->SetDureeMaximumMotDePasse(AFormateur->ReadInteger());
        FRegles->SetPolitiqueChangementMotDePassePerime(
            static_cast<TypePolitiqueChangementMotDePassePerime>(AFormateur->ReadInteger()));
        FRegles->SetActiverEnvoiCodePINParSMS(AFormateur->ReadBoolean());
        FRegles->SetModesDoubleAuthentification(
            TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(
                AFormateur->ReadCardinal()));
    } else {
        // The length and the options are present in every layout; what follows depends on the
        // version. A value that is absent leaves its field as it was.
        FRegles->SetTailleMinMotDePasse(AFormateur->ReadInteger());
        FRegles->SetOptionsGenerationMotDePasse(
            TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(AFormateur->ReadCardinal()));
        if (version >= kVersionDureeMaximum) {
            FRegles->SetDureeMaximumMotDePasse(AFormateur->ReadInteger());
            // The flag is dropped but must still be read, otherwise the reads after it would start
            // one value too early.
            AFormateur->ReadBoolean();  // a flag these versions kept and no longer mean
        }
        // A version that passes this test has also passed the previous one, so an 8.0.0 section is
        // read as Integer, Cardinal, Integer, Boolean, Boolean, Cardinal.
        if (version >= kVersionDoubleAuthentification) {
            FRegles->SetActiverEnvoiCodePINParSMS(AFormateur->ReadBoolean());
            // The set is corrected in a local copy first, so the old meaning never reaches the
            // setter or a published command.
            TypeModesGestionDoubleAuthentification modes =
                TMethodesModesGestionDoubleAuthentification::CardinalEnEnsemble(
                    AFormateur->ReadCardinal());
            // These versions wrote "not chosen yet" for "every mode allowed".
            if (modes.Contient(MGDA_PasEncoreChoisi)) modes = kModesDoubleAuthentificationParDefaut;
            FRegles->SetModesDoubleAuthentification(modes);
        }
    }
    // Applies to every layout, the newest included: a stored 6 becomes 8, while 8 or 12 stays.
    if (FRegles->GetTailleMinMotDePasse() < kTailleMinMotDePasseLue)
        FRegles->SetTailleMinMotDePasse(kTailleMinMotDePasseLue);
    // The test uses the version the file was first written with, not its current one. A file begun
    // in 5.0.1 and since rewritten as 8.0.7 still gets the three kinds.
    const TypeVersion origine = FNetBase ? FNetBase->GetVersionInitiale() : TypeVersion();
    if (origine < kVersionTypesObligatoires) {
        // Works on a copy of the current options, so those already chosen are kept. When the three
        // kinds are already there, the setter sees an equal set and does nothing.
        TypeOptionsGenerationMotDePasse options = FRegles->GetOptionsGenerationMotDePasse();
        options.Inclure(OGMDP_AvecAuMoinsUneLettre)
            .Inclure(OGMDP_AvecAuMoinsUnChiffre)
            .Inclure(OGMDP_AvecMelangeMinusculeMajuscule);
        FRegles->SetOptionsGenerationMotDePasse(options);
    }
}

// Writes the whole state whatever the version of the database, so the result matches what Lire
// expects from 8.0.7 on. Without rules only the name is written, just as Lire then reads only the
// name.
void TNetParametresSaisieMotsDePasse::Ecrire(IFormatter* AFormateur) {
    EcrireNom(AFormateur);
    if (FRegles) FRegles->SerialiserEtat(AFormateur);
}

// --- TNetDonneeParametresBaseUTI ----------------------------------------------------------

TNetDonneeParametresBaseUTI::TNetDonneeParametresBaseUTI(TNetBase* ANetBase)
    : TNetDonneeParametresBase(ANetBase) {
    SetVersion({4, 0, 1, 0});
}

}  // namespace vx
