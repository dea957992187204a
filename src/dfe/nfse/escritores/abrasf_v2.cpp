#include "dfe/nfse/escritores/abrasf_v2.h"

#include "dfe/nfse/chaves.h"
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {
namespace {

/// Those whose schema file names the namespace, in place of the shared types.
constexpr bool NameSpaceDoServico(TnfseProvedor provedor)
{
    return Entre(provedor,
                 {profintelISS,       proDigifred, proSaatri,         proGoiania, proISSDigital, pro4R,
                  proGovDigital,      proFiorilli, proCoplan,         proProdata, proVirtual,    proPVH,
                  proLink3,           proVitoria,  ProTecnos,         proSisPMJP, proSystemPro,  proNEAInformatica,
                  proNotaInteligente, proABase,    proVersaTecnologia});
}

/// The RPS's number as a whole number, with an alert when it is none.
int NumeroInteiro(const Escrita& xml, const QString& numero)
{
    bool ok = false;
    const int valor = SomenteNumeros(numero).toInt(&ok);
    if (!ok)
        xml.Gerador().wAlerta({"#1", "Numero", "Numero do RPS"}, QString(dfe::alerta::kInvalido) + " [" + numero + ']');
    return valor;
}

QString IdentificadorDoRps(const Escrita& xml, TnfseProvedor provedor, const TNFSe& nota)
{
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    if (Entre(provedor, {proDigifred, proISSe, proFiorilli, proPVH, proMitra, proSisPMJP, proNEAInformatica}))
        return "rps" + numero + nota.IdentificacaoRps.Serie;
    if (provedor == proISSDigital) {
        const int inteiro = NumeroInteiro(xml, nota.IdentificacaoRps.Numero);
        return GerarChaveNFSe(nota.Prestador.cUF, nota.DataEmissao.date(), SomenteNumeros(nota.Prestador.Cnpj), 0,
                              inteiro, inteiro, 56);
    }
    if (Entre(provedor, {proGovDigital, proABase, proSiam}))
        return "Rps" + numero;
    if (Entre(provedor, {proVirtual, proPronimv2}))
        return {};
    if (provedor == ProTecnos) {
        bool ok = false;
        const qint64 inteiro = nota.IdentificacaoRps.Numero.trimmed().toLongLong(&ok);
        return "1" + SomenteNumeros(nota.Prestador.Cnpj) + ZerosEsquerda(ok ? inteiro : 1, 16);
    }
    if (provedor == proNotaInteligente)
        return numero;
    if (provedor == proBethav2)
        return "rps" + numero;
    return numero + nota.IdentificacaoRps.Serie;
}

} // namespace

bool TNFSeW_ABRASFv2::GerarXml()
{
    Comecar();
    if (NameSpaceDoServico(Provedor))
        DefTipos = ServicoEnviar;
    DeclararNameSpace();
    TNFSe& nota = Nota();
    if (Provedor == proISSDigital && !nota.NumeroLote.isEmpty())
        Atributo = AtributoXml(u"Id", nota.IdentificacaoRps.Numero);

    const Escrita xml(Gerador);
    nota.InfID.ID = IdentificadorDoRps(xml, Provedor, nota);
    // Pronimv2 alone writes whole amounts without decimals; the writer outlives a change of provider.
    Gerador.Opcoes.SuprimirDecimais = Provedor == proPronimv2;
    xml.Raiz("Rps", Entre(Provedor, {proNotaInteligente, proPronimv2, proBethav2}) ? QString() : Atributo, [&] {
        DescreverDeclaracaoV2(LeiauteNFSe(dfe::Leiaute(Gerador), Provedor), nota, {Identificador, QuebradeLinha});
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
