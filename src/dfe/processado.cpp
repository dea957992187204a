/*
 * Joins a signed document and its protocol into one processed XML file. Carregar reads the
 * document and takes the protocol from the answer to a receipt, from the answer to a consultation
 * or from the caller's fields; Juntar then wraps both halves in one element. Ler and Elementos are
 * the two directions of the same record, from XML to fields and back. The DF-e errors caught on
 * the way become alerts, and Juntar gives no file while the list holds one, so passing it the same
 * TGerador lets a failed load stop the joining.
 */
#include "dfe/processado.h"

#include "base/arquivos.h"
#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/texto_de_documentos.h"
#include "dfe/validadores.h"
#include "dfe/xml/documento_xml.h"
#include "dfe/xml/gerador.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/texto_xml.h"

#include <QFile>

namespace velvora::dfe {
namespace {

constexpr const char* kSemArquivo = "Arquivo não encontrado";

QByteArray ElementoDeTexto(const QByteArray& tag, const QString& texto)
{
    return Elemento(tag, EscaparXml(texto).toUtf8());
}

/// For the protocol's optional elements: a denial has no number, and a receipt may have no digest.
QByteArray ElementoSeHouver(const QByteArray& tag, const QString& texto)
{
    return texto.isEmpty() ? QByteArray() : ElementoDeTexto(tag, texto);
}

/// The digits of the signed element's Id ("NFe3524…").
QString ChaveDoId(const QString& id)
{
    // Counts the characters before the first digit: "NFe3524" gives 3, and the slice "3524". An Id
    // without digits is counted to its end and gives an empty key.
    qsizetype letras = 0;
    while (letras < id.size() && !id[letras].isDigit())
        ++letras;
    return id.sliced(letras);
}

} // namespace

// Accepts either the protocol element or the infProt itself, telling them apart by the element's
// name.
CamposDoProtocolo ProcessadoDe::Ler(const Trecho& infProt, const TiposDoLeiaute* tipos) const
{
    // Given the protocol element, its one infProt.
    const std::string_view nome = infProt.Nome();
    const bool doProtocolo =
        !nome.empty() && QByteArrayView(nome.data(), qsizetype(nome.size())) == familia_.Protocolo();
    const CamposDoGrupo campos(doProtocolo ? CamposDoGrupo(infProt).Exigido("infProt") : infProt, tipos);
    // The values are matched by position, so their order must follow that of CamposDoProtocolo.
    // Several are plain texts, and swapping two of them would still compile.
    return {campos.Codigo<TdfeTipoAmbiente>("tpAmb"),
            campos.Texto("verAplic"),
            campos.Texto(familia_.Tag("ch").c_str()),
            campos.DataHora("dhRecbto"),
            campos.Texto("nProt"),
            campos.Texto("digVal"),
            campos.Inteiro("cStat"),
            campos.Texto("xMotivo")};
}

// Writes the elements in the order in which Ler lists them. The text of fuso goes straight after
// the date and time, so it must come ready formatted, such as "-03:00".
QByteArray ProcessadoDe::Elementos(const CamposDoProtocolo& campos, const QString& fuso) const
{
    // A status has three digits, leading zeros and all: 045.
    return Elemento("tpAmb", ParaCodigo(campos.tpAmb)) + ElementoDeTexto("verAplic", campos.verAplic) +
           ElementoDeTexto(QByteArray::fromStdString(familia_.Tag("ch")), campos.chave) +
           ElementoDeTexto("dhRecbto", DateTimeTodh(campos.dhRecbto) + fuso) + ElementoSeHouver("nProt", campos.nProt) +
           ElementoSeHouver("digVal", campos.digVal) +
           Elemento("cStat", QByteArray::number(campos.cStat).rightJustified(3, '0')) +
           ElementoDeTexto("xMotivo", campos.xMotivo);
}

// Escapes the version and the Id but inserts elementos as it is, so that must already be
// well-formed, escaped XML.
QByteArray ProcessadoDe::Protocolo(const QString& id, const QByteArray& elementos) const
{
    const QByteArray abertura =
        '<' + familia_.Protocolo() +
        QString(R"( versao="%1"><infProt Id="%2">)").arg(EscaparXml(versao_), EscaparXml(id)).toUtf8();
    return abertura + elementos + "</infProt></" + familia_.Protocolo() + '>';
}

ProcessadoDe::Metades ProcessadoDe::Carregar(const ArquivosDoProcessado& arquivos, CamposDoProtocolo& campos,
                                             const std::function<bool(int cStat)>& cancelada,
                                             const std::function<QByteArray()>& dosCampos, TGerador& alertas) const
{
    const QByteArray sigla = familia_.Sigla;
    Metades metades;
    if (QFile::exists(arquivos.Documento))
        metades.Documento = LerArquivo(arquivos.Documento);
    else
        alertas.wAlerta({"XR04", sigla.toUpper(), sigla.toUpper()}, kSemArquivo);

    // The key always comes from the document and overwrites what the caller had in campos. Without
    // a document it ends up empty, and the alert for the missing key follows the one for the
    // missing file.
    campos.chave = Chave(metades.Documento, alertas);
    if (campos.chave.trimmed().isEmpty())
        alertas.wAlerta(
            {"XR01", "ID/" + sigla.toUpper(), "Numero da chave d" + QByteArray(familia_.Artigo) + ' ' + sigla},
            alerta::kVazio);

    // The receipt and the consultation exclude each other: when both are named neither is read,
    // and the protocol stays empty, which Juntar does not accept. dosCampos is called only when
    // neither is named and there is a key or a protocol number to build from.
    if (!arquivos.RetConsReci.isEmpty())
        metades.Protocolo =
            arquivos.RetConsSit.isEmpty() ? ProtocoloDoRecibo(arquivos.RetConsReci, campos, alertas) : QByteArray();
    else if (!arquivos.RetConsSit.isEmpty())
        metades.Protocolo = ProtocoloDaConsulta(arquivos.RetConsSit, cancelada, alertas);
    else if (!campos.chave.isEmpty() || !campos.nProt.isEmpty())
        metades.Protocolo = dosCampos();
    else
        alertas.wAlerta({"XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO"}, kSemArquivo);
    return metades;
}

QString ProcessadoDe::Chave(const QByteArray& documento, TGerador& alertas) const
{
    if (documento.isEmpty())
        return {};
    try {
        const std::vector<DocumentoRecebido> documentos = SepararDocumentos(documento, documento_);
        // No alert is needed here: the empty key makes Carregar add one.
        if (documentos.empty())
            return {};
        // The Id of the document's own signed element.
        const Trecho documento = documentos.front().Indexado()->Tudo().Grupo(documento_.Sigla);
        return ChaveDoId(documento.Filho(documento_.ElementoAssinado().toStdString()).Atributo("Id").Texto());
    } catch (const EVEVaDFeErro& erro) {
        // An unreadable document costs the key but does not stop the loading; the alert keeps the
        // reason.
        alertas.wAlerta({"XR04", familia_.Sigla, familia_.Sigla}, erro.Mensagem());
        return {};
    }
}

QByteArray ProcessadoDe::ProtocoloDoRecibo(const QString& caminho, CamposDoProtocolo& campos, TGerador& alertas) const
{
    if (!QFile::exists(caminho)) {
        alertas.wAlerta({"XR06", "PROTOCOLO", "PROTOCOLO"}, kSemArquivo);
        return {};
    }

    const std::string chave = familia_.Tag("ch");
    try {
        // One receipt can answer for several documents, so each protocol is read until one has
        // this document's key. One without a number is passed over, since it authorises nothing.
        // If none fits, the result is empty and no alert is added here.
        for (const DocumentoRecebido& recebido :
             ElementosDoNameSpace(LerArquivo(caminho), familia_, familia_.Protocolo())) {
            const CamposDoProtocolo lidos = Ler(recebido.Indexado()->Tudo().Grupo(familia_.Protocolo().toStdString()));
            if (lidos.chave == campos.chave && !lidos.nProt.isEmpty()) {
                // Hands the number back to the caller through campos, besides returning the
                // element as it was received.
                campos.nProt = lidos.nProt;
                return recebido.Elemento();
            }
        }
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR06", "PROTOCOLO", "PROTOCOLO"}, erro.Mensagem());
    }
    return {};
}

// Builds a new protocol element out of the answer's fields instead of copying the one it holds,
// since the values may lie in the answer, in its protocol or in its cancellation.
QByteArray ProcessadoDe::ProtocoloDaConsulta(const QString& caminho, const std::function<bool(int)>& cancelada,
                                             TGerador& alertas) const
{
    if (!QFile::exists(caminho)) {
        alertas.wAlerta({"XR06", "SITUAÇÃO", "SITUAÇÃO"}, kSemArquivo);
        return {};
    }

    try {
        // The consultation's own fields, and those of its protocol or of its cancellation, each at its place.
        const DocumentoRecebido recebido = LerMensagem(LerArquivo(caminho), familia_);
        const std::shared_ptr<const DocumentoXml> indexado = recebido.Indexado();
        const Trecho consulta = indexado->Tudo().Grupo(RaizDoDocumento(recebido.lido).nome.toStdString());
        const CamposDoGrupo daConsulta(consulta);
        // The caller decides which cStat means cancelled, and that choice settles where the date,
        // the number and the Id are taken from.
        const bool cancelamento = cancelada(daConsulta.Inteiro("cStat"));
        // The protocol in its element, and the cancellation of an older answer in its own group ("retCancNFe").
        const QByteArray doCancelamento = "retCanc" + QByteArray(familia_.Sigla), protocolo = familia_.Protocolo();
        const CamposDoGrupo infProt(daConsulta.Caminho({protocolo.constData(), "infProt"}));
        const CamposDoGrupo doProtocolo(cancelamento ? daConsulta.Caminho({doCancelamento.constData(), "infCanc"})
                                                     : infProt.Grupo());
        const QString chave = QString::fromStdString(familia_.Tag("ch"));
        // Each text as the gate escaped it, from the first of the groups that has it.
        const auto copiar = [](std::initializer_list<const CamposDoGrupo*> grupos,
                               std::initializer_list<const char*> tags) {
            QByteArray copia;
            for (const char* tag : tags) {
                // Declared anew for each tag, so that a tag which no group has gets an empty text
                // and not the value of the tag before it.
                QString texto;
                for (const CamposDoGrupo* campos : grupos) {
                    if (!(texto = campos->Escapado(tag)).isEmpty())
                        break;
                }
                // The text is already escaped, so it goes through Elemento and not
                // ElementoDeTexto; escaping it again would turn "&amp;" into "&amp;amp;".
                copia += Elemento(tag, texto.toUtf8());
            }
            return copia;
        };
        const QByteArray tagDaChave = chave.toUtf8();
        // The answer's own, where it has them, else its protocol's or cancellation's (a CT-e's answer gives its key
        // in its protocol alone); the digest is the protocol's.
        return Protocolo("ID" + doProtocolo.Texto("nProt"),
                         copiar({&daConsulta, &doProtocolo}, {"tpAmb", "verAplic", tagDaChave.constData()}) +
                             copiar({&doProtocolo}, {"dhRecbto", "nProt"}) + copiar({&infProt}, {"digVal"}) +
                             copiar({&daConsulta}, {"cStat", "xMotivo"}));
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR06", "SITUAÇÃO", "SITUAÇÃO"}, erro.Mensagem());
        return {};
    }
}

std::optional<QByteArray> ProcessadoDe::Juntar(const Metades& metades, TGerador& alertas) const
{
    const QByteArray sigla = familia_.Sigla;
    QByteArray documento, protocolo = metades.Protocolo;
    try {
        documento = ElementoDoDocumento(metades.Documento, documento_);
        // A protocol taken out of an answer is its element as received; one made of its fields has no namespace of
        // its own and takes the wrapper's.
        const std::vector<DocumentoRecebido> recebidos =
            ElementosDoNameSpace(metades.Protocolo, familia_, familia_.Protocolo());
        if (!recebidos.empty())
            protocolo = recebidos.front().Elemento();
    } catch (const EVEVaDFeErro& erro) {
        alertas.wAlerta({"XR04", sigla.toUpper(), sigla.toUpper()}, erro.Mensagem());
    }
    // The checks for an empty half run only while there is no alert, so an earlier error is not
    // followed by a second message that is merely its consequence.
    if (alertas.ListaDeAlertas.isEmpty() && documento.isEmpty())
        alertas.wAlerta({"XR01", sigla.toUpper(), sigla.toUpper()}, alerta::kVazio);
    if (alertas.ListaDeAlertas.isEmpty() && protocolo.isEmpty())
        alertas.wAlerta({"XR01", "PROTOCOLO/" + sigla, "Numero do protocolo"}, alerta::kVazio);
    // Any alert in the list stops the joining, including those that were there before this call.
    if (!alertas.ListaDeAlertas.isEmpty())
        return std::nullopt;

    const QString abertura = QString(R"(<%1 versao="%2" xmlns="%3">)")
                                 .arg(documento_.Processado(), EscaparXml(versao_), documento_.NameSpace);
    // The halves are joined as text and not parsed and written again, which could alter the signed
    // content and break its signature.
    return kDeclaracaoUtf8 + abertura.toUtf8() + documento + protocolo + "</" + documento_.Processado() + '>';
}

QString ProcessadoDe::NomeDoArquivo(TdfePadraoNomeProc padrao, const QString& chave, const QString& nProt) const
{
    // Two zeros in front and the last five characters give the version two digits before the
    // point: "4.00" becomes "004.00" and then "04.00". With tpnPrivado the name starts with the
    // key; otherwise it starts with the protocol number and this version.
    const QString nome = padrao == tpnPrivado ? chave : nProt + "_v" + ("00" + versao_).right(5);
    return NomeSeguro(nome + "-proc" + familia_.Sigla + ".xml");
}

} // namespace velvora::dfe
