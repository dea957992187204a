#include "dfe/mensagens/distribuicao.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/gzip.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/resposta_recebida.h"

#include <QStringList>

#include <algorithm>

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

/// An NSU as its type has it: 15 digits, blanks around them aside (xs:token).
void ConferirNSU(const Trecho& elemento, const QString& nsu)
{
    if (nsu.size() != kDigitosDoNSU || !SoDigitos(nsu))
        Recusar(elemento, QString("não tem um valor do seu tipo: \"%1\": o leiaute tem aqui %2 algarismos.")
                              .arg(nsu.left(40))
                              .arg(kDigitosDoNSU));
}

void ConferirNSU(const CamposDoGrupo& campos, const char* tag)
{
    ConferirNSU(campos.Grupo().Filho(tag), campos.Texto(tag));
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

void RetornoDaDistribuicao::Pedido(const PedidoDeDistribuicao& pedido, bool porChave)
{
    somente_ = pedido.NSU.isEmpty() ? QString() : FormatarNSU(pedido.NSU);
    depoisDe_ = somente_.isEmpty() && !porChave ? FormatarNSU(pedido.ultNSU) : QString();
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
        ConferirNameSpaces(raiz, familia, QString("do documento de NSU %1 da distribuição").arg(NSU));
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
    Tipos = TiposDaRaiz(familia, "retDistDFeInt");
    const std::shared_ptr<const DocumentoXml> documento = RespostaIndexada(xml);
    const Trecho grupo = documento->Tudo().Grupo("retDistDFeInt");
    if (!grupo)
        return false;
    // What holds the answer as well as what it holds: a wrapper of another namespace would pass it for the family's.
    for (const Trecho& raiz : documento->Tudo().Elementos())
        ConferirNameSpaces(raiz, familia, "da resposta da distribuição");
    // Without its numbers the next request would ask from the start again.
    ExigirCampos(grupo, {{"ultNSU"}, {"maxNSU"}});

    // The answer's own fields are read before any document is taken, so that one refused takes none; the documents
    // then before the numbers, so that one refused leaves the numbers as they were and the next request asks for it
    // again.
    const CamposDoGrupo campos(grupo, Tipos);
    LerCabecalho(grupo);
    const QDateTime resposta = campos.DataHora("dhResp");
    // A number of another form would be asked from next, and ask for what the service never gave.
    ConferirNSU(campos, "ultNSU");
    ConferirNSU(campos, "maxNSU");
    const QString ultimo = campos.Texto("ultNSU"), maximo = campos.Texto("maxNSU");
    const Trecho lote = campos.Filho("loteDistDFeInt");
    const std::vector<Trecho> itens = (lote ? lote : grupo).Filhos("docZip");
    // Fifteen digits of the same width compare as their numbers do. A document outside what was asked for, or
    // beyond what the answer says it reached, would be taken under a number that the next request skips or asks again.
    const QString depoisDe = somente_.isEmpty() ? depoisDe_ : QString();
    for (const Trecho& item : itens) {
        ConferirAtributos(item, {"NSU", "schema"});
        const QString nsu = item.Atributo("NSU=").Texto().trimmed();
        ConferirNSU(item, nsu);
        const CamposDoGrupo doItem(item, Tipos);
        if (nsu > ultimo)
            Recusar(item, QString("tem o NSU %1, além do último NSU da resposta (%2).").arg(nsu, ultimo));
        if (!somente_.isEmpty() && nsu != somente_)
            Recusar(item, QString("tem o NSU %1, e o pedido foi do NSU %2.").arg(nsu, somente_));
        if (!depoisDe.isEmpty() && nsu <= depoisDe)
            Recusar(item, QString("tem o NSU %1, e o pedido foi dos que vêm depois do NSU %2.").arg(nsu, depoisDe));
    }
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

    const CamposDoGrupo conhecimento(campos.Filho("CTe"));
    CTe = {.chCTe = conhecimento.Texto("chCTe"),
           .modal = conhecimento.Codigo<TcteModal>("modal"),
           .dhEmi = conhecimento.DataHora("dhEmi"),
           .nProt = conhecimento.Texto("nProt"),
           .dhRecbto = conhecimento.DataHora("dhRecbto")};

    const CamposDoGrupo emitente(campos.Filho("emit"));
    emit = {emitente.Texto("CNPJ"), emitente.Texto("IE"), emitente.Texto("xNome")};
}

} // namespace velvora::dfe
