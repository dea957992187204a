#include "dfe/nfse/respostas.h"

#include <QRegularExpression>

namespace velvora::nfse {
namespace {

constexpr QByteArrayView prefixos[] = {
    "ns1:", "ns2:",  "ns3:",  "ns4:",    "ns5:",      "tc:",  "ii:", "p1:",
    "env:", "nfse:", "soap:", "soap12:", "SOAP-ENV:", "tin:", "a:",  "b:",
};

/// How many characters of prefixes stand at the start of the tag name that begins at `nome`.
qsizetype PrefixosNoInicio(QByteArrayView nome, TnfseProvedor provedor)
{
    qsizetype cortados = 0;
    for (bool cortou = true; cortou;) {
        cortou = false;
        for (const QByteArrayView prefixo : prefixos) {
            if (nome.sliced(cortados).startsWith(prefixo)) {
                cortados += prefixo.size();
                cortou = true;
            }
        }
    }
    if (provedor == proGoverna) {
        for (const QByteArrayView prefixo : {QByteArrayView("tc"), QByteArrayView("ts")})
            if (nome.sliced(cortados).startsWith(prefixo))
                cortados += prefixo.size();
    }
    return cortados;
}

} // namespace

QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor)
{
    texto.replace("<![CDATA[", "").replace("]]>", "");

    QByteArray limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size();) {
        const qsizetype tag = texto.indexOf('<', i);
        if (tag < 0) {
            limpo.append(QByteArrayView(texto).sliced(i));
            break;
        }
        qsizetype nome = tag + 1;
        if (nome < texto.size() && texto[nome] == '/')
            ++nome;
        limpo.append(QByteArrayView(texto).sliced(i, nome - i));
        i = nome + PrefixosNoInicio(QByteArrayView(texto).sliced(nome), provedor);
    }
    return limpo;
}

QByteArray RetirarNameSpacesNFSe(QByteArray texto)
{
    // One provider's schema is declared under the host of each city that runs it.
    static const QRegularExpression porCidade(R"( xmlns="https?://[^"/]+/Nfse/arquivos/nfse_3\.xsd")");

    texto.replace(R"( xmlns="")", "");
    texto = QString::fromUtf8(texto).remove(porCidade).toUtf8();
    constexpr const char* atributos[] = {
        R"( xmlns="http://www.issnetonline.com.br/webserviceabrasf/vsd/servico_enviar_lote_rps_resposta.xsd")",
        R"( xmlns="http://www.issnetonline.com.br/webserviceabrasf/vsd/tipos_complexos.xsd")",
        R"( xmlns="http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd")",
        R"( xmlns="http://www.abrasf.org.br/nfse.xsd")",
        R"( xmlns="FISS-LEX")",
    };
    for (const char* atributo : atributos)
        texto.replace(atributo, "");
    return texto;
}

QString ContemTagCidade(const QByteArray& texto)
{
    return texto.contains("<Cidade>") ? "1" : "2";
}

} // namespace velvora::nfse
