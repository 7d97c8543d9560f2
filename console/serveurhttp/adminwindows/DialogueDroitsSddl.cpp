#include "console/serveurhttp/adminwindows/DialogueDroitsSddl.h"

#include <memory>

#include "console/dialogues/BoutonsFiche.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/octets/Utf8.h"
#include "platform/securite/NomsComptes.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace pf = plateforme;

namespace {

String NomCompte(const pf::Sid& ASid) {
    std::string domaine, nom;
    if (!pf::NomCompteDeSid(ASid, domaine, nom)) return pf::SidEnTexte(ASid);
    return domaine.empty()
               ? pf::Utf8OuLatin1VersUtf16(nom)
               : pf::Utf8OuLatin1VersUtf16(domaine) + u"\\" + pf::Utf8OuLatin1VersUtf16(nom);
}

class TFicheDroitsSddl : public TVXSkinForm {
public:
    TFicheDroitsSddl(const String& ATitre, const pf::DescripteurSecurite& ADescripteur,
                     const TSiAccess* ADroits, std::uint32_t ANombre)
        : TVXSkinForm(nullptr, ATitre, 1) {
        Position = poScreenCenter;
        constexpr int kHauteurLigne = 26;
        const int lignes = static_cast<int>(ADescripteur.Dacl.Entrees.size());
        SetClientSize(200 + 110 * static_cast<int>(ANombre), 60 + kHauteurLigne * (lignes + 1));
        TPanel* bandeau = CreerBandeauBoutons(this);
        AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel)->Cancel =
            true;
        AjouterBouton(bandeau, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk)->Default =
            true;
        for (std::uint32_t d = 0; d < ANombre; ++d) {
            auto* titre = new TVXLabel(this);
            titre->SetParent(this);
            titre->SetBounds(200 + 110 * static_cast<int>(d), 8, 100, 20);
            titre->SetCaption(ADroits[d].pszName);
        }
        for (int i = 0; i < lignes; ++i) {
            const pf::Ace& ace = ADescripteur.Dacl.Entrees[static_cast<std::size_t>(i)];
            auto* compte = new TVXLabel(this);
            compte->SetParent(this);
            compte->SetBounds(8, 8 + kHauteurLigne * (i + 1), 190, 20);
            compte->SetCaption((ace.Type == pf::TypeAce::Refuse ? u"✗ " : u"") +
                               NomCompte(ace.Compte));
            std::vector<TVXCheckBox*> cases;
            for (std::uint32_t d = 0; d < ANombre; ++d) {
                auto* c = new TVXCheckBox(this);
                c->SetParent(this);
                c->SetBounds(200 + 110 * static_cast<int>(d), 8 + kHauteurLigne * (i + 1), 100, 20);
                c->SetChecked((ace.Masque & ADroits[d].mask) == ADroits[d].mask);
                cases.push_back(c);
            }
            Cases.push_back(std::move(cases));
        }
    }

    std::vector<std::vector<bool>> Coches() const {
        std::vector<std::vector<bool>> coches;
        for (const auto& ligne : Cases) {
            std::vector<bool> l;
            for (const TVXCheckBox* c : ligne) l.push_back(c->Checked());
            coches.push_back(std::move(l));
        }
        return coches;
    }

    std::vector<std::vector<TVXCheckBox*>> Cases;
};

}  // namespace

pf::DescripteurSecurite AppliquerCochesDroits(const pf::DescripteurSecurite& ADescripteur,
                                              const TSiAccess* ADroits, std::uint32_t ANombre,
                                              const std::vector<std::vector<bool>>& ACoches) {
    pf::DescripteurSecurite resultat = ADescripteur;
    resultat.Dacl.Entrees.clear();
    std::uint32_t offerts = 0;
    for (std::uint32_t d = 0; d < ANombre; ++d) offerts |= ADroits[d].mask;
    for (std::size_t i = 0; i < ADescripteur.Dacl.Entrees.size(); ++i) {
        pf::Ace ace = ADescripteur.Dacl.Entrees[i];
        // Full access stands for every offered right: it is spelt out so
        // that unticking one of them takes only that one away.
        if (ace.Masque & pf::GENERIC_ALL) ace.Masque = (ace.Masque & ~pf::GENERIC_ALL) | offerts;
        std::uint32_t masque = ace.Masque & ~offerts;
        for (std::uint32_t d = 0; d < ANombre; ++d)
            if (i < ACoches.size() && d < ACoches[i].size() && ACoches[i][d])
                masque |= ADroits[d].mask;
        if (masque == 0) continue;
        ace.Masque = masque;
        resultat.Dacl.Entrees.push_back(ace);
    }
    return resultat;
}

std::uint32_t TEditeurSecuriteFenetre::Editer(void*, ISecurityInformation& AInformations) {
    TSiObjectInfo objet;
    AInformations.GetObjectInformation(objet);
    std::unique_ptr<pf::DescripteurSecurite> descripteur;
    if (const HRESULT r =
            AInformations.GetSecurity(pf::DACL_SECURITY_INFORMATION, descripteur, false);
        r != 0 || !descripteur)
        return r != 0 ? static_cast<std::uint32_t>(r) : pf::ERROR_INVALID_PARAMETER;
    const TSiAccess* droits = nullptr;
    std::uint32_t nombre = 0, defaut = 0;
    AInformations.GetAccessRights(nullptr, 0, droits, nombre, defaut);
    std::unique_ptr<TFicheDroitsSddl> fiche(
        CreerVXForm<TFicheDroitsSddl>(objet.pszObjectName, *descripteur, droits, nombre));
    if (fiche->ShowModal() != mrOk) return 0;
    const pf::DescripteurSecurite nouveau =
        AppliquerCochesDroits(*descripteur, droits, nombre, fiche->Coches());
    if (nouveau.Dacl != descripteur->Dacl)
        AInformations.SetSecurity(pf::DACL_SECURITY_INFORMATION, nouveau);
    return 0;
}

void InscrireEditeurSecuriteFenetre() {
    DefinirEditeurSecurite(RefPtr<IEditeurSecurite>(Creer<TEditeurSecuriteFenetre>()));
}

}  // namespace vx
