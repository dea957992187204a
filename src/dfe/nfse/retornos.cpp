#include "dfe/nfse/retornos.h"

#include "dfe/nfse/respostas.h"

namespace velvora::nfse {

void ColetarMensagens(const dfe::Trecho& grupo, const FormaDeMensagem& forma, std::vector<TMsgRetorno>& mensagens)
{
    const auto campo = [](const dfe::Trecho& item, std::string_view tag) {
        return tag.empty() ? QString() : item.Campo(tag).Texto();
    };
    for (const dfe::Trecho& item : grupo.Grupos(forma.item))
        mensagens.push_back({campo(item, forma.codigo), campo(item, forma.mensagem), campo(item, forma.correcao)});
}

QByteArray LimparRespostaNFSe(QByteArray resposta, TnfseProvedor provedor)
{
    if (provedor != proIssCuritiba)
        resposta = RetirarPrefixosNFSe(std::move(resposta), provedor);
    return RetirarNameSpacesNFSe(resposta);
}

namespace {

/// Cleans the reader's answer in place and runs the family's reading, which lets no error out.
template <class Ler>
bool LerLimpo(dfe::TLeitor& leitor, TnfseProvedor provedor, Ler ler)
{
    try {
        leitor.DefinirArquivo(LimparRespostaNFSe(leitor.Arquivo(), provedor));
        return ler();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TretSubsNFSe::LerXml()
{
    return LerLimpo(Leitor, Provedor, [this] {
        if (Entre(Provedor, {proIssDSF, proEquiplano, proEL, proInfisc, proInfiscv11, proNFSeBrasil}))
            return false;
        return LerXml_ABRASF();
    });
}

bool TretSubsNFSe::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    const dfe::Trecho resposta = tudo.Grupo("SubstituirNfseResposta");
    Respondida = bool(resposta);
    if (resposta) {
        if (const dfe::Trecho lista = resposta.Grupo("ListaMensagemRetorno"))
            ColetarMensagens(lista, kMensagemRetorno, MsgRetorno);
    }
    // A list of messages outside the substitution's answer, as some providers send with a refusal.
    const dfe::Trecho lista = tudo.Grupo("ListaMensagemRetorno");
    if (lista && !(resposta && resposta.Grupo("ListaMensagemRetorno")))
        MsgRetorno.push_back(
            {lista.Campo("Codigo").Texto(), lista.Campo("Mensagem").Texto(), lista.Campo("Correcao").Texto()});
    ColetarMensagens(tudo, kFalhaSoap, MsgRetorno);
    return true;
}

bool TretAbrirSessao::LerXml()
{
    return LerLimpo(Leitor, Provedor, [this] { return Provedor == proEL && LerXML_proEL(); });
}

bool TretAbrirSessao::LerXML_proEL()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    const dfe::Conteudo retorno = tudo.Campo("return");
    const QString texto = QString::fromUtf8(Leitor.Arquivo()).trimmed();
    // An answer already cut down to the text of its "return" is the identifier itself.
    InfAbrirSessao.HashIdent = !retorno.Vazio() || texto.contains('<') ? retorno.Texto() : texto;

    // Each message reads "CCCC - text": a code of four characters, a separator of three and the text.
    for (const dfe::Trecho& mensagem : tudo.Grupos("mensagens")) {
        const QString linha = mensagem.Interior().Texto();
        const QString texto = linha.mid(7);
        if (texto.trimmed().isEmpty())
            break;
        InfAbrirSessao.MsgRetorno.push_back({linha.left(4), texto, {}});
    }
    return true;
}

} // namespace velvora::nfse
