#include "dfe/nfse/respostas.h"

#include "dfe/resposta_recebida.h"

#include <algorithm>
#include <optional>

namespace velvora::nfse {
namespace {

/// The default namespaces that the readers do without.
bool Retirado(QByteArrayView valor)
{
    constexpr QByteArrayView conhecidos[] = {
        "",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_enviar_lote_rps_resposta.xsd",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd",
        "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd",
        "http://www.abrasf.org.br/nfse.xsd",
        "FISS-LEX",
    };
    if (std::ranges::find(conhecidos, valor) != std::end(conhecidos))
        return true;
    // One provider's schema is declared under the host of each city that runs it.
    for (const QByteArrayView esquema : {QByteArrayView("http://"), QByteArrayView("https://")}) {
        if (valor.startsWith(esquema)) {
            const QByteArrayView endereco = valor.sliced(esquema.size());
            const qsizetype barra = endereco.indexOf('/');
            return barra > 0 && endereco.sliced(barra) == "/Nfse/arquivos/nfse_3.xsd";
        }
    }
    return false;
}

/// Governa's names begin with a "tc" or "ts" that is no prefix.
QByteArrayView NomeGoverna(QByteArrayView local)
{
    return local.size() > 2 && (local.startsWith("tc") || local.startsWith("ts")) ? local.sliced(2) : local;
}

/// Where the providers' layouts and the envelopes around them put their elements. A family's namespaces begin alike.
bool NameSpaceConhecido(QByteArrayView valor)
{
    constexpr QByteArrayView kDoEnvelope[] = {
        "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope",
        "http://www.w3.org/2000/09/xmldsig#",        "http://www.w3.org/2001/XMLSchema-instance",
        "http://www.w3.org/2001/XMLSchema",
    };
    constexpr QByteArrayView kDasFamilias[] = {
        "http://www.abrasf.org.br/",
        "http://www.ginfes.com.br/",
        "http://www.issnetonline.com.br/webserviceabrasf/vsd/",
        "http://www.prefeitura.sp.gov.br/nfe",
        "http://www.betha.com.br/e-nota-contribuinte-ws",
        "http://localhost:8080/WsNFe2/",
        "http://www.el.com.br/nfse/xsd/",
        "http://isscuritiba.curitiba.pr.gov.br/iss/",
    };
    return Retirado(valor) || std::ranges::find(kDoEnvelope, valor) != std::end(kDoEnvelope) ||
           std::ranges::any_of(kDasFamilias, [&](QByteArrayView familia) { return valor.startsWith(familia); });
}

bool EhDoEnvelope(QByteArrayView valor)
{
    return valor == "http://schemas.xmlsoap.org/soap/envelope/" || valor == "http://www.w3.org/2003/05/soap-envelope";
}

/// The elements that are a note, or hold the notes of an answer, in any family.
bool DeNotas(QByteArrayView local)
{
    constexpr QByteArrayView kNomes[] = {
        "ListaNfse", "CompNfse", "tcCompNfse",   "ComplNfse", "Nfse",      "InfNfse",          "NFS-e",
        "Notas",     "Nota",     "ConsultaNFSe", "NFe",       "Reg20Item", "NotasConsultadas", "listaNfse"};
    return std::ranges::any_of(kNomes,
                               [&](QByteArrayView nome) { return local.compare(nome, Qt::CaseInsensitive) == 0; });
}

/// A note or a list of notes stands in no namespace, in the answer's own (that of its first element outside the
/// envelope that is no note), the provider's or the settings', or in one that the layouts or the envelope use.
class RegraDeNameSpace {
public:
    RegraDeNameSpace(TnfseProvedor provedor, const QByteArray& nameSpace)
        : doProvedor_(Perfil(provedor).NameSpaceDasRespostas), dasConfiguracoes_(nameSpace)
    {
    }

    QString operator()(QByteArrayView local, QByteArrayView nameSpace)
    {
        if (!DeNotas(local)) {
            if (!daResposta_ && !EhDoEnvelope(nameSpace))
                daResposta_ = nameSpace.toByteArray();
            return {};
        }
        if (nameSpace.isEmpty() || NameSpaceConhecido(nameSpace) || (daResposta_ && nameSpace == *daResposta_) ||
            (doProvedor_ && nameSpace == QByteArrayView(doProvedor_)) ||
            (!dasConfiguracoes_.isEmpty() && nameSpace == dasConfiguracoes_))
            return {};
        return QString("está no namespace \"%1\", que as respostas do provedor não usam.")
            .arg(QString::fromUtf8(nameSpace));
    }

private:
    const char* doProvedor_;
    QByteArray dasConfiguracoes_;
    std::optional<QByteArray> daResposta_;
};

} // namespace

QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor)
{
    // What is already text alone (an identifier that a provider answers with) has nothing to resolve.
    if (!texto.contains('<'))
        return texto;
    dfe::FormaDoLido forma;
    if (Perfil(provedor).Transacoes.Respostas == RespostasNFSe::Governa)
        forma.nome = NomeGoverna;
    return dfe::DocumentoSemCaixa(texto, forma)->Texto();
}

std::shared_ptr<const dfe::DocumentoXml> RespostaNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                      const QByteArray& nameSpace)
{
    dfe::FormaDoLido forma{.nameSpaceOmitido = Retirado, .recusa = RegraDeNameSpace(provedor, nameSpace)};
    if (Perfil(provedor).Transacoes.Respostas == RespostasNFSe::Governa)
        forma.nome = NomeGoverna;
    return dfe::DocumentoSemCaixa(texto, forma);
}

std::shared_ptr<const dfe::DocumentoXml> DocumentoNFSe(const QByteArray& texto, TnfseProvedor provedor,
                                                       const QByteArray& nameSpace, bool bytes)
{
    return dfe::DocumentoSemCaixa(texto, {.recusa = RegraDeNameSpace(provedor, nameSpace)}, bytes);
}

QByteArray NomesLocais(const QByteArray& texto)
{
    const QByteArrayView resto(texto);
    QByteArray limpo;
    limpo.reserve(texto.size());
    qsizetype lido = 0;
    for (qsizetype tag = texto.indexOf('<'); tag >= 0; tag = texto.indexOf('<', tag + 1)) {
        qsizetype nome = tag + 1;
        if (nome < texto.size() && texto[nome] == '/')
            ++nome;
        if (nome < texto.size() && (texto[nome] == '!' || texto[nome] == '?'))
            continue;
        qsizetype fim = nome;
        qsizetype doisPontos = -1;
        while (fim < texto.size() && !QByteArrayView(" \t\r\n/><").contains(texto[fim])) {
            if (texto[fim] == ':')
                doisPontos = fim;
            ++fim;
        }
        if (doisPontos < 0)
            continue;
        limpo.append(resto.sliced(lido, nome - lido));
        lido = doisPontos + 1;
    }
    limpo.append(resto.sliced(lido));
    return limpo;
}

QByteArray RetirarNameSpacesNFSe(const QByteArray& texto)
{
    constexpr QByteArrayView abertura = R"( xmlns=")";
    const QByteArrayView resto(texto);
    QByteArray limpo;
    limpo.reserve(texto.size());
    qsizetype lido = 0;
    for (qsizetype atributo = texto.indexOf(abertura); atributo >= 0; atributo = texto.indexOf(abertura, lido)) {
        const qsizetype valor = atributo + abertura.size();
        const qsizetype aspas = texto.indexOf('"', valor);
        if (aspas < 0)
            break;
        limpo.append(resto.sliced(lido, atributo - lido));
        if (!Retirado(resto.sliced(valor, aspas - valor)))
            limpo.append(resto.sliced(atributo, aspas + 1 - atributo));
        lido = aspas + 1;
    }
    limpo.append(resto.sliced(lido));
    return limpo;
}

QString ContemTagCidade(const QByteArray& texto)
{
    return texto.contains("<Cidade>") ? "1" : "2";
}

} // namespace velvora::nfse
