/*
 * Joins the parts in a fixed order and hashes the UTF-8 form; another order would give another
 * digest.
 */
#include "transport/hachage/EmpreinteControle.h"

#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/hachage/Hachage.h"

namespace vx {

String EmpreinteControle(StringView AUrl, StringView AParametre) {
    String texte(AUrl);
    texte += u'|';
    texte += AParametre;
    texte += ConstanteControlePasserelle();
    return Hachage::SHA256EnHexa(Hachage::SHA256DeChaine(texte));
}

}  // namespace vx
