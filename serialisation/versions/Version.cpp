/*
 * Orders version numbers and converts them to and from text, bytes, formatter streams and XML. The
 * methods read the list through Numeros, which hides the null pointer of an empty version. The
 * decoders gather their numbers in a local vector and build a new TypeVersion from it, so a list
 * that other copies share is replaced and never edited. The comparison operators and the comparer
 * used for sorting all end in ComparerNumeros, so they agree on the order.
 */
#include "serialisation/versions/Version.h"

#include <algorithm>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "platform/octets/GrandBoutiste.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {

namespace {

// The run time's integer-conversion error.
VX_RESOURCESTRING(Version_RS_EntierIncorrect_S, u"'%s' n'est pas une valeur entière correcte");

// Numeros returns a reference, so an empty version needs a list that outlives the call.
const std::vector<std::uint32_t>& Vide() {
    static const std::vector<std::uint32_t> vide;
    return vide;
}

// The empty text is refused explicitly, because all_of answers true on an empty range.
bool EstDecimalNonSigne(const String& ATexte) {
    return !ATexte.empty() &&
           std::all_of(ATexte.begin(), ATexte.end(), [](Char c) { return c >= u'0' && c <= u'9'; });
}

const String kElementVersion = u"TypeVersion";
const String kElementNumero = u"Numero";

}  // namespace

TypeVersion::TypeVersion(std::initializer_list<std::uint32_t> ANumeros)
    : TypeVersion(std::vector<std::uint32_t>(ANumeros)) {}

TypeVersion::TypeVersion(std::vector<std::uint32_t> ANumeros) {
    // An empty list leaves FNumeros null, exactly as the default constructor does, so both kinds
    // of empty version take the same path.
    if (!ANumeros.empty())
        FNumeros = std::make_shared<const std::vector<std::uint32_t>>(std::move(ANumeros));
}

TypeVersion::TypeVersion(const TypeVersion& AVersion, int ANombreNumeros) {
    std::vector<std::uint32_t> numeros = AVersion.Numeros();
    // With 1.2.3, a count of 2 gives 1.2 and a count of 5 gives 1.2.3.0.0. A negative count is
    // taken as 0 and gives an empty version; cast unclamped, it would become a huge size.
    numeros.resize(static_cast<std::size_t>(std::max(ANombreNumeros, 0)), 0);
    *this = TypeVersion(std::move(numeros));
}

const std::vector<std::uint32_t>& TypeVersion::Numeros() const {
    return FNumeros ? *FNumeros : Vide();
}

std::uint32_t TypeVersion::VersionMajeure() const {
    // The test comes first because front() on an empty vector is undefined.
    return EstVide() ? 0 : Numeros().front();
}

String TypeVersion::EnChaine(const String& ASeparateur, int ACommencerA) const {
    const auto& numeros = Numeros();
    String resultat;
    // A negative start is taken as 0. For 2024.1.0.5 with "." and a start of 2, the result is
    // "0.5".
    for (std::size_t i = static_cast<std::size_t>(std::max(ACommencerA, 0)); i < numeros.size();
         ++i) {
        if (!resultat.empty()) resultat += ASeparateur;
        resultat += UIntToStr(numeros[i]);
    }
    return resultat;
}

bool TypeVersion::EstVersionSpeciale() const {
    return Numeros().size() == 4 && Numeros()[3] > 127;
}

int TypeVersion::ComparerNumeros(const std::vector<std::uint32_t>& AGauche,
                                 const std::vector<std::uint32_t>& ADroite) {
    // The loop has no bound of its own: it ends at the first difference or at the end of a list.
    // For 1.2 against 1.2.0 the first two numbers are equal, then at i = 2 only the left list has
    // ended, which gives -1.
    for (std::size_t i = 0;; ++i) {
        const bool finGauche = i >= AGauche.size();
        const bool finDroite = i >= ADroite.size();
        if (finGauche && finDroite) return 0;
        if (finGauche) return -1;
        if (finDroite) return 1;
        int resultat = 0;
        if (Comparaisons_TypesCommuns::ComparerCardinaux(AGauche[i], ADroite[i], resultat))
            return resultat < 0 ? -1 : 1;
    }
}

int TypeVersion::Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return ComparerNumeros(AGauche.Numeros(), ADroite.Numeros());
}

TypeVersion::operator Octets() const {
    const auto& numeros = Numeros();
    // A first number of 255 would be written as 0xFF, the mark of the long form, so it forces that
    // form, while later numbers may be 255. Thus 1.255 takes the two bytes 01 FF, but 255.1 takes
    // nine: FF, 00 00 00 FF, 00 00 00 01.
    const bool compacte =
        numeros.empty() ||
        (numeros[0] <= 254 &&
         std::all_of(numeros.begin() + 1, numeros.end(), [](std::uint32_t n) { return n <= 255; }));
    Octets octets;
    if (compacte) {
        for (std::uint32_t n : numeros) octets.push_back(static_cast<Octet>(n));
        return octets;
    }
    octets.resize(1 + 4 * numeros.size());
    octets[0] = 0xFF;
    for (std::size_t i = 0; i < numeros.size(); ++i)
        GrandBoutiste::Ecrire32(&octets[1 + 4 * i], numeros[i]);
    return octets;
}

TypeVersion TypeVersion::DepuisOctets(const Octets& AOctets) {
    std::vector<std::uint32_t> numeros;
    if (AOctets.empty() || AOctets[0] != 0xFF) {
        numeros.assign(AOctets.begin(), AOctets.end());
        return TypeVersion(std::move(numeros));
    }
    const std::size_t reste = AOctets.size() - 1;
    // Checked before the loop so that each Lire32 finds its four bytes inside the array. A lone
    // 0xFF leaves a rest of 0 and gives an empty version.
    if (reste % 4 != 0) throw EConvertError(Version_RS_NumerosInvalides);
    numeros.reserve(reste / 4);
    for (std::size_t i = 1; i < AOctets.size(); i += 4)
        numeros.push_back(GrandBoutiste::Lire32(&AOctets[i]));
    return TypeVersion(std::move(numeros));
}

void TypeVersion::Serialiser(IFormatter& AFormateur) const {
    const auto& numeros = Numeros();
    AFormateur.WriteInteger(static_cast<std::int32_t>(numeros.size()));
    for (std::uint32_t n : numeros) AFormateur.WriteCardinal(n);
}

// The version is assigned only after the last number has been read, so an exception on the way
// leaves the old value in place.
void TypeVersion::Deserialiser(IFormatter& AFormateur) {
    const std::int32_t compte = AFormateur.ReadInteger();
    if (compte < 0) throw EConvertError(Version_RS_NumerosInvalides);
    // No reservation from the count: a stream that lies about it runs out
    // of numbers (and raises) before anything large is allocated.
    std::vector<std::uint32_t> numeros;
    for (std::int32_t i = 0; i < compte; ++i) numeros.push_back(AFormateur.ReadCardinal());
    *this = TypeVersion(std::move(numeros));
}

RefPtr<IDOMElement> TypeVersion::SerialiserDansXml(IDOMNode* ANoeud) const {
    // The former element is removed before the new one is added, so writing twice to the same node
    // does not pile up versions.
    if (auto ancien = XMLUtils::SelectionnerNoeud(ANoeud, kElementVersion))
        ANoeud->RemoveChild(ancien.get());
    auto element = TXMLUtils::AjouterNoeudFils(ANoeud, kElementVersion);
    for (std::uint32_t n : Numeros())
        TXMLUtils::AjouterNoeudTexte(element.get(), kElementNumero, UIntToStr(n));
    return element;
}

void TypeVersion::DeserialiserDepuisXml(IDOMNode* ANoeud) {
    auto element = XMLUtils::SelectionnerNoeud(ANoeud, kElementVersion);
    std::vector<std::uint32_t> numeros;
    if (element) {
        for (const auto& texte :
             XMLUtils::SelectionnerNoeuds(element.get(), kElementNumero + u"/text()")) {
            const String valeur = texte->GetNodeValue();
            std::uint32_t n = 0;
            // The digit test comes before the conversion and refuses signs, blanks and prefixes;
            // the conversion then refuses what does not fit, such as 4294967296.
            if (!EstDecimalNonSigne(valeur) || !TryStrToUInt(valeur, n))
                throw EConvertError(Version_RS_EntierIncorrect_S, {valeur});
            numeros.push_back(n);
        }
    }
    *this = TypeVersion(std::move(numeros));
}

// The untyped signature is what the generic comparer built in GetComparateur calls, so the casts
// are valid only for pointers to TypeVersion.
int TComparerVersion::ComparerVersion(const void* A, const void* B) {
    return TypeVersion::Comparer(*static_cast<const TypeVersion*>(A),
                                 *static_cast<const TypeVersion*>(B));
}

RefPtr<IComparateurNonType> TComparerVersion::GetComparateur() const {
    return RefPtr<IComparateurNonType>(Creer<TComparateurNonTypeFoncComparaison>(&ComparerVersion));
}

}  // namespace vx
