/*
 * Runs TEditeurSddl::EditerSddl against a scripted dialog, so that no window opens. A test
 * installs a function as the user; EditerSddl hands it an ISecurityInformation, through which the
 * function reads the descriptor parsed from the text and may give back a changed one. A return of
 * 0 ends the dialog normally, and the text changes only if SetSecurity was called. The error codes
 * returned here, or the lack of a dialog, become an Exception.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/Exception.h"
#include "foundation/securite/EditeurSddl.h"
#include "foundation/text/Utf.h"
#include "platform/securite/Sddl.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

// A dialog whose user's actions are the test's function.
class TDialogueFactice : public Implements<TObjetInterfacable, IEditeurSecurite> {
public:
    explicit TDialogueFactice(
        std::function<std::uint32_t(void*, ISecurityInformation&)> AUtilisateur)
        : FUtilisateur(std::move(AUtilisateur)) {}
    // The function's result is passed on untouched, so a test decides the error code that
    // EditerSddl sees.
    std::uint32_t Editer(void* AFenetreParent, ISecurityInformation& AInformations) override {
        return FUtilisateur(AFenetreParent, AInformations);
    }

private:
    std::function<std::uint32_t(void*, ISecurityInformation&)> FUtilisateur;
};

class EditeurSddl : public tests::TestReglagesRestaures {
protected:
    // Going through ReglerEchange lets the base fixture put the former dialog back after the test;
    // a direct call to DefinirEditeurSecurite would leave this one in place for later tests.
    void Installer(std::function<std::uint32_t(void*, ISecurityInformation&)> AUtilisateur) {
        ReglerEchange(&DefinirEditeurSecurite, Creer<TDialogueFactice>(std::move(AUtilisateur)));
    }

    // The two masks are the generic execute and generic write bits, which SDDL writes as GX and
    // GW; the texts of the tests rely on this.
    const TypeDroitsEditablesSddl FDroits{
        {nullptr, 0x20000000, U8("Écouter"), SI_ACCESS_GENERAL},
        {nullptr, 0x40000000, U8("Déléguer"), SI_ACCESS_GENERAL},
    };
};

TEST_F(EditeurSddl, LeDialogueVoitLObjetEtSesDroits) {
    // An arbitrary value, only compared and passed along, never dereferenced in the test.
    void* fenetre = reinterpret_cast<void*>(0x1234);
    Installer([&](void* AParent, ISecurityInformation& AInfos) -> std::uint32_t {
        EXPECT_EQ(AParent, fenetre);
        TSiObjectInfo objet;
        // Stale values are put in first, to show that GetObjectInformation overwrites the whole
        // structure and not only the fields it has a value for.
        objet.dwFlags = 99;
        objet.pszPageTitle = u"ancien";
        EXPECT_EQ(AInfos.GetObjectInformation(objet), S_OK);
        EXPECT_EQ(objet.dwFlags, 0u);
        EXPECT_EQ(objet.pszObjectName, u"http://+:80/");
        EXPECT_TRUE(objet.pszPageTitle.empty());

        const TSiAccess* droits = nullptr;
        std::uint32_t nombre = 0, defaut = 7;
        EXPECT_EQ(AInfos.GetAccessRights(nullptr, 0, droits, nombre, defaut), S_OK);
        EXPECT_EQ(nombre, 2u);
        EXPECT_EQ(defaut, 0u);
        if (nombre == 2) {
            EXPECT_EQ(droits[0].mask, 0x20000000u);
            EXPECT_EQ(droits[1].pszName, U8("Déléguer"));
        }

        std::unique_ptr<plateforme::DescripteurSecurite> d;
        EXPECT_EQ(AInfos.GetSecurity(plateforme::DACL_SECURITY_INFORMATION, d, false), S_OK);
        // GX and GW in one entry combine as 0x20000000 | 0x40000000 = 0x60000000.
        EXPECT_TRUE(d && d->Dacl.Entrees.size() == 1 && d->Dacl.Entrees[0].Masque == 0x60000000u);

        // The pointer starts non-null and the count non-zero, so the checks below prove that both
        // outputs are reset when there are no inheritance types.
        const TSiInheritType* types = reinterpret_cast<const TSiInheritType*>(1);
        std::uint32_t nbTypes = 5;
        EXPECT_EQ(AInfos.GetInheritTypes(types, nbTypes), S_OK);
        EXPECT_EQ(types, nullptr);
        EXPECT_EQ(nbTypes, 0u);
        std::uint8_t drapeaux = 3;
        // Generic all goes through MapGeneric unchanged: the generic bits must survive, since the
        // text is written back with generic names.
        std::uint32_t masque = 0x10000000;
        EXPECT_EQ(AInfos.MapGeneric(nullptr, drapeaux, masque), S_OK);
        EXPECT_EQ(masque, 0x10000000u);
        EXPECT_EQ(AInfos.PropertySheetPageCallback(fenetre, 1, 0), S_OK);
        return 0;  // closed with OK, nothing changed
    });
    String sddl = u"D:(A;;GXGW;;;BU)";
    EXPECT_FALSE(TEditeurSddl::EditerSddl(fenetre, u"http://+:80/", sddl, FDroits));
    EXPECT_EQ(sddl, u"D:(A;;GXGW;;;BU)");
}

TEST_F(EditeurSddl, UnChangementRendLeNouveauTexte) {
    Installer([](void*, ISecurityInformation& AInfos) -> std::uint32_t {
        std::unique_ptr<plateforme::DescripteurSecurite> d;
        if (AInfos.GetSecurity(plateforme::DACL_SECURITY_INFORMATION, d, false) != S_OK) return 1;
        // The refusal is appended after the existing grant and must stay there: the expected text
        // ends with (D;;GW;;;NU), so the entries are not sorted again.
        d->Dacl.Entrees.push_back(
            {plateforme::TypeAce::Refuse, 0, 0x40000000, plateforme::SidReseau()});
        d->Proprietaire = plateforme::SidSysteme();
        // Only the list is given back: the owner is not part of the text.
        return static_cast<std::uint32_t>(
            AInfos.SetSecurity(plateforme::DACL_SECURITY_INFORMATION, *d));
    });
    // The AR flag belongs to the list, not to an entry, and has to survive the round trip through
    // the descriptor.
    String sddl = u"D:AR(A;;GX;;;BU)";
    EXPECT_TRUE(TEditeurSddl::EditerSddl(nullptr, u"objet", sddl, FDroits));
    EXPECT_EQ(sddl, u"D:AR(A;;GX;;;BU)(D;;GW;;;NU)");
}

TEST_F(EditeurSddl, AnnulerNeChangeRien) {
    // Cancelling also returns 0; what tells it from a change is that SetSecurity was never called.
    Installer([](void*, ISecurityInformation&) -> std::uint32_t { return 0; });
    String sddl = u"D:(A;;GA;;;WD)";
    EXPECT_FALSE(TEditeurSddl::EditerSddl(nullptr, u"objet", sddl, {}));
    EXPECT_EQ(sddl, u"D:(A;;GA;;;WD)");
}

TEST_F(EditeurSddl, UnTexteInvalideNeDonneAucunDescripteur) {
    Installer([](void*, ISecurityInformation& AInfos) -> std::uint32_t {
        std::unique_ptr<plateforme::DescripteurSecurite> d;
        const HRESULT r = AInfos.GetSecurity(plateforme::DACL_SECURITY_INFORMATION, d, false);
        // The code comes back as the plain Win32 number, not wrapped as HRESULT_FROM_WIN32 would
        // do it.
        EXPECT_EQ(r, static_cast<HRESULT>(plateforme::ERROR_INVALID_PARAMETER));
        EXPECT_FALSE(d);
        return 0;
    });
    String sddl = u"D:(A;;GA;;;QQ)";
    EXPECT_FALSE(TEditeurSddl::EditerSddl(nullptr, u"objet", sddl, {}));
}

// The first half needs no dialog to be registered, so it must run before Installer. It expects
// error 0x32, not supported; the second half expects the dialog's own code, 5. Neither failure may
// touch the text.
TEST_F(EditeurSddl, SansDialogueOuSiLeDialogueEchoue) {
    String sddl = u"D:(A;;GA;;;WD)";
    try {
        TEditeurSddl::EditerSddl(nullptr, u"objet", sddl, FDroits);
        ADD_FAILURE() << "no dialog registered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Erreur interne (EditSecurity, 0x00000032) : Cette demande n'est "
                                  "pas prise en charge"));
    }
    Installer([](void*, ISecurityInformation&) -> std::uint32_t {
        return plateforme::ERROR_ACCESS_DENIED;
    });
    try {
        TEditeurSddl::EditerSddl(nullptr, u"objet", sddl, FDroits);
        ADD_FAILURE() << "the dialog failed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Erreur interne (EditSecurity, 0x00000005) : Accès refusé"));
    }
    EXPECT_EQ(sddl, u"D:(A;;GA;;;WD)");
}

}  // namespace
}  // namespace vx
