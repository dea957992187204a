/*
 * Writes one RPS in the second ABRASF layout. The provider's profile chooses the types prefix, the
 * form of the identifier, the root's attributes and whether decimals are suppressed; all of them
 * are settled before the root opens, because the layout description reads the note and the
 * generator as it writes. The signature is attached inside the root, after the declaration.
 */
#include "dfe/nfse/escritores/abrasf_v2.h"

#include "dfe/nfse/chaves.h"
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {
namespace {

/// The RPS's number as a whole number, with an alert when it is none.
int NumeroInteiro(const Escrita& xml, const QString& numero)
{
    // The conversion fails for a text without digits and for a number above 2147483647; valor is
    // then 0, and the caller goes on with it after the alert.
    bool ok = false;
    const int valor = SomenteNumeros(numero).toInt(&ok);
    if (!ok)
        xml.Gerador().wAlerta({"#1", "Numero", "Numero do RPS"}, QString(dfe::alerta::kInvalido) + " [" + numero + ']');
    return valor;
}

QString IdentificadorDoRps(const Escrita& xml, const PerfilV2& perfil, const TNFSe& nota)
{
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    switch (perfil.IdDoRps) {
    case IdDoRpsV2::NumeroESerie: break;
    case IdDoRpsV2::rpsNumeroESerie: return "rps" + numero + nota.IdentificacaoRps.Serie;
    case IdDoRpsV2::Chave: {
        const int inteiro = NumeroInteiro(xml, nota.IdentificacaoRps.Numero);
        return GerarChaveNFSe(nota.Prestador.cUF, nota.DataEmissao.date(), SomenteNumeros(nota.Prestador.Cnpj), 0,
                              inteiro, inteiro, 56);
    }
    case IdDoRpsV2::RpsNumero: return "Rps" + numero;
    case IdDoRpsV2::Nenhum: return {};
    case IdDoRpsV2::Tecnos: {
        bool ok = false;
        // Only a plain whole number converts: 25 gives sixteen places ending in 25, while 12/3
        // does not convert and counts as 1.
        const qint64 inteiro = nota.IdentificacaoRps.Numero.trimmed().toLongLong(&ok);
        return "1" + SomenteNumeros(nota.Prestador.Cnpj) + ZerosEsquerda(ok ? inteiro : 1, 16);
    }
    case IdDoRpsV2::Numero: return numero;
    case IdDoRpsV2::rpsNumero: return "rps" + numero;
    }
    return numero + nota.IdentificacaoRps.Serie;
}

} // namespace

bool TNFSeW_ABRASFv2::GerarXml()
{
    Comecar();
    const PerfilV2& perfil = Perfil(Provedor).v2;
    if (perfil.TiposDoServico)
        DefTipos = ServicoEnviar;
    DeclararNameSpace();
    TNFSe& nota = Nota();
    if (perfil.IdDoRpsNoLote && !nota.NumeroLote.isEmpty())
        Atributo = AtributoXml(u"Id", nota.IdentificacaoRps.Numero);

    const Escrita xml(Gerador);
    // Needs xml already built, since the key form may raise an alert through it.
    nota.InfID.ID = IdentificadorDoRps(xml, perfil, nota);
    // Set either way: the writer outlives a change of provider.
    Gerador.Opcoes.SuprimirDecimais = perfil.SemDecimais;
    xml.Raiz("Rps", perfil.RpsSemAtributo ? DeclaracaoDoPrefixo() : Atributo, [&] {
        DescreverDeclaracaoV2(LeiauteNFSe(dfe::Leiaute(Gerador), Provedor), nota, {Identificador, QuebradeLinha});
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
