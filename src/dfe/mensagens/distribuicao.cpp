#include "dfe/mensagens/distribuicao.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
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
    // A summary, read as the answer that brought it: by its structure, all of it in the family's namespace or in
    // none.
    std::shared_ptr<const DocumentoXml> indexado = RespostaIndexada(InfZip);
    ConferirNameSpace(*indexado, familia);
    DocumentoRecebido documento{InfZip, indexado->Texto(), {}, {}};
    documento.indexado_ = std::move(indexado);
    return documento;
}

void DocumentoDistribuido::ConferirNameSpace(const DocumentoXml& resumo, const Familia& familia) const
{
    const QByteArray& lido = resumo.Texto();
    const auto recusar = [&](const QByteArray& nameSpace, const QString& onde) {
        throw EVEVaDFeErro(QString(R"(O documento de NSU %1 é do namespace "%2"%3, e não do namespace "%4" %5.)")
                               .arg(NSU, QString::fromUtf8(nameSpace), onde, familia.NameSpace, familia.Nome));
    };
    if (const QByteArray daRaiz = NameSpaceDaRaiz(lido); !daRaiz.isEmpty() && daRaiz != familia.NameSpace)
        recusar(daRaiz, {});

    // The gate declares a namespace on the start tag of each element where it changes, right after the name.
    constexpr QByteArrayView kDeclaracao = " xmlns=\"";
    for (qsizetype onde = lido.indexOf('>'); (onde = lido.indexOf(kDeclaracao, onde)) >= 0; ++onde) {
        const qsizetype abertura = lido.lastIndexOf('<', onde);
        const QByteArray nome = lido.sliced(abertura + 1, onde - abertura - 1);
        if (nome.contains('>') || nome.contains(' '))
            continue;
        const qsizetype inicio = onde + kDeclaracao.size();
        const QByteArray nameSpace = lido.sliced(inicio, lido.indexOf('"', inicio) - inicio);
        if (nameSpace == familia.NameSpace)
            continue;
        for (const Trecho& elemento : resumo.Tudo().Grupos(nome.toStdString())) {
            if (elemento.Interior().Bytes().data() > lido.constData() + onde) {
                const Posicao lugar = elemento.Lugar();
                recusar(nameSpace, QString(" no elemento <%1>, na linha %2, coluna %3")
                                       .arg(QString::fromUtf8(nome))
                                       .arg(lugar.linha)
                                       .arg(lugar.coluna));
            }
        }
        recusar(nameSpace, QString(" no elemento <%1>").arg(QString::fromUtf8(nome)));
    }
}

bool RetornoDaDistribuicao::LerXml(const QByteArray& xml,
                                   const std::function<void(const DocumentoDistribuido&)>& receber)
{
    XML = xml;
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    const Trecho grupo = documento->Tudo().Grupo("retDistDFeInt");
    if (!grupo)
        return false;

    // The answer's own fields are read before any document is taken, so that one refused takes none; the documents
    // then before the numbers, so that one refused leaves the numbers as they were and the next request asks for it
    // again.
    const CamposDoGrupo campos(grupo);
    LerCabecalho(grupo);
    const QDateTime resposta = campos.DataHora("dhResp");
    const QString ultimo = campos.Texto("ultNSU"), maximo = campos.Texto("maxNSU");
    const Trecho lote = campos.Filho("loteDistDFeInt");
    const std::vector<Trecho> itens = (lote ? lote : grupo).Filhos("docZip");
    for (const Trecho& item : itens)
        receber({item.Atributo("NSU=").Texto(), item.Atributo("schema=").Texto(), Descompactar(InteriorDe(item))});
    dhResp = resposta;
    ultNSU = ultimo;
    maxNSU = maximo;
    return true;
}

void TprocEvento_DetEvento::Ler(const Trecho& detEvento)
{
    const CamposDoGrupo campos(detEvento);
    versao = detEvento.Atributo("versao").Texto();
    descEvento = campos.Texto("descEvento");
    nProt = campos.Texto("nProt");
    xJust = campos.Texto("xJust");
    xCorrecao = campos.Texto("xCorrecao");

    const CamposDoGrupo conhecimento(campos.Abaixo("CTe"));
    CTe = {.chCTe = conhecimento.Texto("chCTe"),
           .modal = conhecimento.Codigo<TcteModal>("modal"),
           .dhEmi = conhecimento.DataHora("dhEmi"),
           .nProt = conhecimento.Texto("nProt"),
           .dhRecbto = conhecimento.DataHora("dhRecbto")};

    const CamposDoGrupo emitente(campos.Abaixo("emit"));
    emit = {emitente.Texto("CNPJ"), emitente.Texto("IE"), emitente.Texto("xNome")};
}

} // namespace velvora::dfe
