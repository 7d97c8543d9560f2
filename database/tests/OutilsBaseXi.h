#pragma once
// A small table base for the tests: parents, children that reference them
// (declared when the base's declarations end) and one group of parameters;
// subscribers and initial-article managers that write down what they are
// told.

#include <stdexcept>
#include <string>
#include <vector>

#include "database/base/BaseXi.h"
#include "database/tests/OutilsBase.h"
#include "database/tests/OutilsParametres.h"

namespace vx::tests {

class TXiParentsBase : public TXiClientServeur<TypeParentTest> {
protected:
    ~TXiParentsBase() override = default;
};

class TXiEnfantsBase : public TXiClientServeur<TypeEnfantTest> {
public:
    explicit TXiEnfantsBase(TBaseXi* ABase) : FBase(ABase) {}
    void FinDeclarationReferences(std::int32_t ARang) override {
        RangDeclaration = ARang;
        DeclarerReferences(u"Parent", FBase->GetTable<TXiParentsBase>(), false);
    }
    std::int32_t RangDeclaration = -1;

protected:
    ~TXiEnfantsBase() override = default;

private:
    TBaseXi* FBase;
};

class TBaseEssai : public TBaseXi {
public:
    TBaseEssai() : TBaseXi(7) {}

    TXiParentsBase* Parents() const { return GetTable<TXiParentsBase>(); }
    TXiEnfantsBase* Enfants() const { return GetTable<TXiEnfantsBase>(); }
    TParametresEssai* Parametres() const {
        return static_cast<TParametresEssai*>(GetParametresBase().front().get());
    }
    std::vector<TClassXiCS> ClassesAPurger;
    std::vector<TClassXiCS> GetClassesAPurger() override { return ClassesAPurger; }

protected:
    void DeclarerParametresBase() override {
        AjouterParametresBase(CreerPossede<TParametresEssai>());
    }
    void DeclarerTables() override {
        AjouterTable(CreerPossede<TXiParentsBase>());
        AjouterTable(CreerPossede<TXiEnfantsBase>(this));
    }
};

// Writes down each operation it is told of ("<tag> <kind> n1 n2"); fails
// with an Exception when asked.
class TAbonneNote {
public:
    TAbonneNote(std::vector<std::string>& AJournal, std::string ATag)
        : FJournal(AJournal), FTag(std::move(ATag)) {}
    void SurOperation(const TypeOperationXi& AOperation) {
        std::string ligne = FTag + " " + std::to_string(AOperation.Genre);
        for (std::uint32_t n : AOperation.Numeros) ligne += " " + std::to_string(n);
        FJournal.push_back(ligne);
        if (Echouer) throw Exception(u"abonné en échec");
    }
    TypeCallbackNotificationXi Callback() {
        return TypeCallbackNotificationXi::De<&TAbonneNote::SurOperation>(this);
    }
    bool Echouer = false;

private:
    std::vector<std::string>& FJournal;
    std::string FTag;
};

// An initial-articles manager that writes its calls down, adds a parent
// when it creates, and may fail.
class TGestionnaireNote : public TGestionnaireArticlesInitiaux {
public:
    explicit TGestionnaireNote(TXiParentsBase* ATable = nullptr) : FTable(ATable) {}
    void AvantCreationArticlesInitiaux(bool AMode) override {
        Journal.push_back(std::string("avant ") + (AMode ? "1" : "0"));
    }
    void CreerArticlesInitiaux(bool AMode) override {
        Journal.push_back(std::string("creer ") + (AMode ? "1" : "0"));
        if (Echouer) throw std::runtime_error("échec");
        if (FTable) {
            auto p = Parent(u"initial");
            FTable->CreerArticleCS(p);
        }
    }
    void ApresCreationArticlesInitiaux(std::int32_t ANombre) override {
        Journal.push_back("apres " + std::to_string(ANombre));
    }
    using TGestionnaireArticlesInitiaux::GetContexte;

    bool Echouer = false;
    std::vector<std::string> Journal;

private:
    TXiParentsBase* FTable;
};

}  // namespace vx::tests
