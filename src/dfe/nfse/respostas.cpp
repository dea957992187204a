#include "dfe/nfse/respostas.h"

#include <algorithm>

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
    if (Perfil(provedor).Transacoes.Respostas == RespostasNFSe::Governa) {
        for (const QByteArrayView prefixo : {QByteArrayView("tc"), QByteArrayView("ts")})
            if (nome.sliced(cortados).startsWith(prefixo))
                cortados += prefixo.size();
    }
    return cortados;
}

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
