#include "dfe/mensagens/distribuicao.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/resposta_recebida.h"
#include "dfe/xml/texto_xml.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace velvora::dfe {
namespace {

constexpr int kDigitosDoNSU = 15;

QString FormatarNSU(const QString& texto)
{
    const QString numero = texto.trimmed();
    return ZerosEsquerda(SoDigitos(numero) ? numero : QString(), kDigitosDoNSU);
}

/// Refuses the element at its place, saying what is wrong with it.
[[noreturn]] void Recusar(const Trecho& elemento, const QString& motivo)
{
    const Posicao onde = elemento.Lugar();
    const std::string_view nome = elemento.Nome();
    throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> %4")
                           .arg(onde.linha)
                           .arg(onde.coluna)
                           .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size())), motivo));
}

/// The namespace that the gate declared on the element's start tag, where it writes one right after the name: on
/// the root it came with, and on any other element whose namespace is not its parent's. Nothing when it declared
/// none there, and the element is of its parent's.
std::optional<QString> NameSpaceDeclarado(const Trecho& elemento)
{
    // The gate escapes every "<" of an attribute's value, so the start tag begins at the last "<" before the
    // element's content.
    const std::string_view miolo = elemento.Miolo();
    if (!miolo.data())
        return std::nullopt;
    const char* inicio = miolo.data();
    while (*--inicio != '<') {
    }
    const std::string_view tag(inicio, size_t(miolo.data() - inicio));
    constexpr std::string_view kDeclaracao = " xmlns=\"";
    const size_t valor = 1 + elemento.Nome().size() + kDeclaracao.size();
    if (tag.substr(1 + elemento.Nome().size(), kDeclaracao.size()) != kDeclaracao)
        return std::nullopt;
    const std::string_view declarado = tag.substr(valor, tag.find('"', valor) - valor);
    return ResolverReferencias(QString::fromUtf8(declarado.data(), qsizetype(declarado.size())));
}

/// Refuses, at its place, the first element from `elemento` down that is not of the family's namespace: the
/// published schemas put the answer, every document that it hands out and every element of either in it.
void ConferirNameSpaces(const Trecho& elemento, const Familia& familia, const QString& deQue,
                        std::optional<QString> doPai = std::nullopt)
{
    if (!doPai) {
        // The element at which the check begins is of the namespace of the nearest one that declares it.
        doPai = QString();
        for (Trecho acima = elemento.Pai(); acima; acima = acima.Pai()) {
            if (std::optional<QString> declarado = NameSpaceDeclarado(acima)) {
                doPai = std::move(declarado);
                break;
            }
        }
    }
    const QString nameSpace = NameSpaceDeclarado(elemento).value_or(*doPai);
    if (nameSpace != QLatin1StringView(familia.NameSpace)) {
        Recusar(elemento, QString(R"(%1, e não do namespace "%2" %3 da distribuição de %4.)")
                              .arg(nameSpace.isEmpty() ? QString("não é de namespace algum")
                                                       : QString(R"(é do namespace "%1")").arg(nameSpace),
                                   QString::fromUtf8(familia.NameSpace), deQue, QString::fromUtf8(familia.Nome)));
    }
    for (const Trecho& filho : elemento.Elementos())
        ConferirNameSpaces(filho, familia, deQue, nameSpace);
}

/// Refuses the element, at its place, for lacking what its schema requires of it.
[[noreturn]] void RecusarFalta(const Trecho& elemento, const QString& falta)
{
    Recusar(elemento, QString("não tem %1, que o seu schema exige.").arg(falta));
}

/// Refuses, at its place, an element without one of the attributes that its schema requires of it.
void ConferirAtributos(const Trecho& elemento, std::initializer_list<const char*> atributos)
{
    for (const char* atributo : atributos) {
        if (elemento.Atributo(atributo).Vazio())
            RecusarFalta(elemento, QString("o atributo %1").arg(atributo));
    }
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
    // A summary, read as the answer that brought it: by its structure, all of it in the family's namespace.
    std::shared_ptr<const DocumentoXml> indexado = RespostaIndexada(InfZip);
    if (const Trecho raiz = indexado->Tudo().PrimeiroFilho())
        ConferirNameSpaces(raiz, familia, QString("do documento de NSU %1").arg(NSU));
    DocumentoRecebido documento{InfZip, indexado->Texto(), {}, {}};
    documento.indexado_ = std::move(indexado);
    return documento;
}

void ExigirCampos(const Trecho& grupo, std::initializer_list<std::initializer_list<const char*>> campos)
{
    ConferirAtributos(grupo, {"versao"});
    const CamposDoGrupo lidos(grupo);
    for (const std::initializer_list<const char*>& escolha : campos) {
        if (std::ranges::none_of(escolha, [&](const char* campo) { return !lidos.Texto(campo).isEmpty(); })) {
            QStringList nomes;
            for (const char* campo : escolha)
                nomes << QString("<%1>").arg(campo);
            RecusarFalta(grupo, nomes.join(" nem "));
        }
    }
}

bool RetornoDaDistribuicao::LerXml(const QByteArray& xml, const Familia& familia,
                                   const std::function<void(const DocumentoDistribuido&)>& receber)
{
    XML = xml;
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    const Trecho grupo = documento->Tudo().Grupo("retDistDFeInt");
    if (!grupo)
        return false;
    ConferirNameSpaces(grupo, familia, "da resposta");
    // Without its numbers the next request would ask from the start again.
    ExigirCampos(grupo, {{"ultNSU"}, {"maxNSU"}});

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
        ConferirAtributos(item, {"NSU", "schema"});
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
