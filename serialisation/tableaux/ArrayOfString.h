#pragma once
// TArrayOfString: the array of strings, compared with the string methods
// (user locale, ignoring case; mode 1 reverses the order). Its capacity is
// a number kept beside the elements: it grows by IncrementTaille when an
// insertion finds the array full and never shrinks on removals.

#include <vector>

#include "serialisation/methodes/MethodesBase.h"
#include "serialisation/parametres/Parametres.h"
#include "serialisation/tableaux/CustomArray.h"

namespace vx {

class TArrayOfString;

class TIterateurArrayOfString {
public:
    explicit TIterateurArrayOfString(const TArrayOfString* ATableau) : FTableau(ATableau) {}
    bool MoveNext();
    String Current() const;

private:
    const TArrayOfString* FTableau;  // not owned
    std::int32_t FIndiceCourant = -1;
};

class TMethodesArrayOfString : public TMethodesCustomArray {
public:
    RefPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const override {
        return TMethodesString::DeclarerMetaInfo();
    }
};

class TArrayOfString : public TCustomArray {
    VX_CLASSE(TArrayOfString, TCustomArray)

public:
    explicit TArrayOfString(bool ALibererSurDernierRelease = false);
    TArrayOfString(std::int32_t ATaille, std::int32_t AIncrementTaille);
    ~TArrayOfString() override;

    std::int32_t GetNombreElements() const override {
        return static_cast<std::int32_t>(FElements.size());
    }
    void SetNombreElements(std::int32_t ANombre) override;
    std::int32_t GetTaille() const override { return FTaille; }
    void SetTaille(std::int32_t ATaille) override;
    void ViderElement(std::int32_t AIndice) override;
    int ComparerElements(std::int32_t AIndice1, std::int32_t AIndice2, int AMode,
                         IInterface* AParam) override;
    void SerialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                           TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;
    void Supprimer(std::int32_t AIndice) override;
    bool EstElementNul(std::int32_t AIndice) override;
    void Assigner(TCustomArray* ASource) override;
    void AjouterElements(TCustomArray* ASource) override;
    void SupprimerElements(TCustomArray* ASource) override;
    void Echanger(std::int32_t AIndice1, std::int32_t AIndice2) override;
    void Deplacer(std::int32_t ADe, std::int32_t AVers) override;
    void LireElement(std::int32_t AIndice, ICustomParametre* AParametre) override;
    void EcrireElement(std::int32_t AIndice, ICustomParametre* AParametre) override;
    void InsererParametre(ICustomParametre* AParametre, std::int32_t AIndice) override;
    std::int32_t AjouterParametre(ICustomParametre* AParametre) override;
    std::int32_t SupprimerParametre(ICustomParametre* AParametre, std::int32_t ANombre) override;
    bool ChercherParametre(ICustomParametre* AParametre, int AMode, IInterface* AParam,
                           std::int32_t& AIndice, std::int32_t ADebut, bool AVersLaFin) override;

    // The element, or the empty string out of range.
    String GetElement(std::int32_t AIndice) const;
    // Refused on an always-sorted array and out of range.
    void SetElement(std::int32_t AIndice, const String& AValeur);
    // Refused on an always-sorted array and outside 0..count.
    void Inserer(const String& AValeur, std::int32_t AIndice);
    // At the end, or at the sorted place on an always-sorted array (where a
    // refused duplicate gives the position of the element already there).
    std::int32_t Ajouter(const String& AValeur);
    // Removes up to ANombre elements equal to AValeur (-1: all of them).
    std::int32_t SupprimerValeur(const String& AValeur, std::int32_t ANombre);
    bool SupprimerTous(const String& AValeur);
    // Binary search when the array is sorted by AMode and AParam, linear
    // otherwise; see the .cpp for what AIndice holds afterwards.
    bool Chercher(const String& AValeur, int AMode, IInterface* AParam, std::int32_t& AIndice,
                  std::int32_t ADebut, bool AVersLaFin);
    bool ChercherDefaut(const String& AValeur, std::int32_t& AIndice, std::int32_t ADebut,
                        bool AVersLaFin);
    TIterateurArrayOfString GetEnumerator() const { return TIterateurArrayOfString(this); }

    static const TMethodesClasse* MethodesDeClasse() {
        static const TMethodesArrayOfString methodes{};
        return &methodes;
    }

private:
    void InsererA(const String& AValeur, std::int32_t AIndice);
    static RefPtr<IParametreString> EnParametreString(ICustomParametre* AParametre);
    static TArrayOfString& Source(TCustomArray* ASource);

    std::vector<String> FElements;
    std::int32_t FTaille = 0;
};

}  // namespace vx
