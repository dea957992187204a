#include "dfe/nfse/respostas.h"

#include "dfe/resposta_recebida.h"

#include <algorithm>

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

} // namespace

QByteArray RetirarPrefixosNFSe(QByteArray texto, TnfseProvedor provedor)
{
    // What is already text alone (an identifier that a provider answers with) has nothing to resolve.
    if (!texto.contains('<'))
        return texto;
    QByteArray lido = dfe::LerDocumentoInterno(texto);
    if (Perfil(provedor).Transacoes.Respostas != RespostasNFSe::Governa)
        return lido;
    // Governa's names begin with a "tc" or "ts" that is no prefix; the gate wrote only tags and escaped text.
    QByteArray limpo;
    limpo.reserve(lido.size());
    qsizetype copiado = 0;
    for (qsizetype tag = lido.indexOf('<'); tag >= 0; tag = lido.indexOf('<', tag + 1)) {
        const qsizetype nome = tag + (lido.at(tag + 1) == '/' ? 2 : 1);
        const QByteArrayView resto = QByteArrayView(lido).sliced(nome);
        if (!resto.startsWith("tc") && !resto.startsWith("ts"))
            continue;
        limpo.append(QByteArrayView(lido).sliced(copiado, nome - copiado));
        copiado = nome + 2;
    }
    return limpo.append(QByteArrayView(lido).sliced(copiado));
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
