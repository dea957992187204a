#include "dfe/mensagens/distribuicao.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/resposta_recebida.h"

namespace velvora::dfe {
namespace {

constexpr int kDigitosDoNSU = 15;

QString FormatarNSU(const QString& texto)
{
    const QString numero = texto.trimmed();
    return ZerosEsquerda(SoDigitos(numero) ? numero : QString(), kDigitosDoNSU);
}

} // namespace

TSituacaoDFe SituacaoDoProtocolo(int cStat)
{
    switch (cStat) {
    case 101:
    case 151:
    case 155: return snCancelado;
    case 110:
    case 301:
    case 302:
    case 303: return snDenegado;
    default: return snAutorizado;
    }
}

bool PedidoDeDistribuicao::GerarXML(const Familia& familia, const QString& chave)
{
    const auto escreverNSU = [&](const char* grupo, const Rotulo& rotulo, const QString& numero) {
        EscreverGrupo(grupo, [&] {
            Gerador.wCampo(tcStr, rotulo.ID, rotulo.Tag, 1, kDigitosDoNSU, Obrigatorio, FormatarNSU(numero),
                           rotulo.Descricao);
        });
    };
    const auto campos = [&] {
        EscreverAmbiente("A03");
        Gerador.wCampo(tcInt, "A04", "cUFAutor", 2, 2, Opcional, cUFAutor, "UF do autor");
        Gerador.wCampoCNPJCPF("A05", "A06", CNPJCPF);
        if (!NSU.isEmpty())
            escreverNSU("consNSU", {"A10", "NSU", "NSU específico"}, NSU);
        else if (!chave.isEmpty())
            EscreverGrupo(familia.Tag("consCh"), [&] { EscreverChave("A12", familia, chave); });
        else
            escreverNSU("distNSU", {"A08", "ultNSU", "Último NSU recebido pela Empresa"}, ultNSU);
    };

    Gerador.ArquivoFormatoXML.clear();
    EscreverGrupo(QByteArray(familia.Sigla).toLower().append("DadosMsg"),
                  [&] { EscreverRaiz("distDFeInt", familia, campos); });
    return Gerador.ListaDeAlertas.isEmpty();
}

DocumentoRecebido DocumentoDistribuido::Legivel(const Familia& familia) const
{
    // A processed document is read as an import reads one, which holds its protocol to its key.
    if (NomeDoSchema.startsWith(QString("proc%1_").arg(familia.Sigla)))
        return LerDocumento(InfZip, familia);
    if (NomeDoSchema.startsWith("proc"))
        return LerMensagem(InfZip, familia);
    // A summary, read as the answer that brought it: by its local names, in the family's namespace or in none.
    QByteArray lido = LerResposta(InfZip);
    if (const QByteArray nameSpace = NameSpaceDaRaiz(lido); !nameSpace.isEmpty() && nameSpace != familia.NameSpace)
        throw EVEVaDFeErro(QString(R"(O documento de NSU %1 é do namespace "%2", e não do namespace "%3" %4.)")
                               .arg(NSU, QString::fromUtf8(nameSpace), familia.NameSpace, familia.Nome));
    return {InfZip, std::move(lido), {}, {}};
}

bool RetornoDaDistribuicao::LerXml(const QByteArray& xml,
                                   const std::function<void(const DocumentoDistribuido&)>& receber)
{
    XML = xml;
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    const Trecho grupo = documento->Tudo().Grupo("retDistDFeInt");
    if (!grupo)
        return false;

    LerCabecalho(grupo);
    dhResp = grupo.Campo("dhResp").DataHora();
    ultNSU = grupo.Campo("ultNSU").Texto();
    maxNSU = grupo.Campo("maxNSU").Texto();
    for (const Trecho& item : grupo.Grupos("docZip"))
        receber({item.Atributo("NSU=").Texto(), item.Atributo("schema=").Texto(), Descompactar(InteriorDe(item))});
    return true;
}

void TprocEvento_DetEvento::Ler(const Trecho& detEvento)
{
    versao = detEvento.Atributo("versao").Texto();
    descEvento = detEvento.Campo("descEvento").Texto();
    nProt = detEvento.Campo("nProt").Texto();
    xJust = detEvento.Campo("xJust").Texto();
    xCorrecao = detEvento.Campo("xCorrecao").Texto();

    const Trecho conhecimento = detEvento.Grupo("CTe");
    CTe = {.chCTe = conhecimento.Campo("chCTe").Texto(),
           .modal = conhecimento.Campo("modal").Codigo<TcteModal>(),
           .dhEmi = conhecimento.Campo("dhEmi").DataHora(),
           .nProt = conhecimento.Campo("nProt").Texto(),
           .dhRecbto = conhecimento.Campo("dhRecbto").DataHora()};

    const Trecho emitente = detEvento.Grupo("emit");
    emit = {emitente.Campo("CNPJ").Texto(), emitente.Campo("IE").Texto(), emitente.Campo("xNome").Texto()};
}

} // namespace velvora::dfe
