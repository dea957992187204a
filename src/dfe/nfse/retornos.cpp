#include "dfe/nfse/retornos.h"

#include "dfe/nfse/codigos.h"
#include "dfe/nfse/respostas.h"

#include <QRegularExpression>

namespace velvora::nfse {

void ColetarMensagens(const dfe::Trecho& grupo, const FormaDeMensagem& forma, std::vector<TMsgRetorno>& mensagens)
{
    const auto campo = [](const dfe::Trecho& item, std::string_view tag) {
        return tag.empty() ? QString() : item.Campo(tag).Texto();
    };
    for (const dfe::Trecho& item : grupo.Grupos(forma.item)) {
        TMsgRetorno& msg = mensagens.emplace_back();
        msg.Codigo = campo(item, forma.codigo);
        msg.Mensagem = campo(item, forma.mensagem);
        msg.Correcao = campo(item, forma.correcao);
        switch (forma.chave) {
        case FormaDeMensagem::Nenhuma: break;
        case FormaDeMensagem::RpsABRASF:
            msg.IdentificacaoRps.Numero = item.Campo("Numero").Texto();
            msg.IdentificacaoRps.Serie = item.Campo("Serie").Texto();
            msg.IdentificacaoRps.Tipo = item.Campo("Tipo").Codigo<TnfseTipoRPS>();
            break;
        case FormaDeMensagem::ChavesSP:
            if (const dfe::Trecho nota = item.Grupo("ChaveNFe")) {
                msg.ChaveNFeRPS.InscricaoPrestador = nota.Campo("InscricaoPrestador").Texto();
                msg.ChaveNFeRPS.Numero = nota.Campo("Numero").Texto();
                msg.ChaveNFeRPS.CodigoVerificacao = nota.Campo("CodigoVerificacao").Texto();
            }
            if (const dfe::Trecho rps = item.Grupo("ChaveRPS")) {
                msg.ChaveNFeRPS.InscricaoPrestador = rps.Campo("InscricaoPrestador").Texto();
                msg.ChaveNFeRPS.SerieRPS = rps.Campo("SerieRPS").Texto();
                msg.ChaveNFeRPS.NumeroRPS = rps.Campo("NumeroRPS").Texto();
            }
            break;
        }
    }
}

void ColetarMensagensEL(const dfe::Trecho& grupo, std::vector<TMsgRetorno>& mensagens)
{
    for (const dfe::Trecho& mensagem : grupo.Grupos("mensagens")) {
        const QString linha = mensagem.Interior().Texto();
        const QString texto = linha.mid(7);
        if (texto.trimmed().isEmpty())
            break;
        TMsgRetorno& msg = mensagens.emplace_back();
        msg.Codigo = linha.left(4);
        msg.Mensagem = texto;
    }
}

TInformacoesLote LerInformacoesLoteSP(const dfe::Trecho& informacoes)
{
    TInformacoesLote lote;
    lote.NumeroLote = informacoes.Campo("NumeroLote").Texto();
    lote.InscricaoPrestador = informacoes.Campo("InscricaoPrestador").Texto();
    lote.CPFCNPJRemetente = informacoes.Campo("CNPJ").Texto();
    if (lote.CPFCNPJRemetente.isEmpty())
        lote.CPFCNPJRemetente = informacoes.Campo("CPF").Texto();
    if (const dfe::Conteudo envio = informacoes.Campo("DataEnvioLote"); !envio.Vazio())
        lote.DataEnvioLote = envio.DataHora();
    lote.QtdNotasProcessadas = informacoes.Campo("QtdeNotasProcessadas").Inteiro();
    lote.TempoProcessamento = informacoes.Campo("TempoProcessamento").Inteiro();
    lote.ValorTotalServico = informacoes.Campo("ValorTotalServicos").Moeda();
    return lote;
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

    ColetarMensagensEL(tudo, InfAbrirSessao.MsgRetorno);
    return true;
}

bool TretSitLote::LerXml()
{
    return LerLimpo(Leitor, Provedor, [this] {
        switch (Provedor) {
        case proIssDSF:
        case proNFSeBrasil: return false;
        case proEquiplano: return LerXML_proEquiplano();
        case proEL: return LerXML_proEL();
        case proInfisc:
        case proInfiscv11: return LerXML_proInfisc();
        case proCONAM: return LerXml_proCONAM();
        case proSP: return LerXml_proSP();
        default: return LerXml_ABRASF();
        }
    });
}

bool TretSitLote::LerXml_ABRASF()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    dfe::Trecho resposta;
    for (const std::string_view grupo : {"ConsultarSituacaoLoteRpsResposta", "Consultarsituacaoloterpsresposta",
                                         "ConsultarLoteRpsResposta", "ConsultarSituacaoLoteRpsResult"})
        if ((resposta = tudo.Grupo(grupo)))
            break;
    if (resposta) {
        InfSit.NumeroLote = resposta.Campo("NumeroLote").Texto();
        InfSit.Situacao = resposta.Campo("Situacao").Texto();
        if (const dfe::Trecho lista = resposta.Grupo("ListaMensagemRetorno")) {
            const size_t primeira = InfSit.MsgRetorno.size();
            ColetarMensagens(lista, kMensagemRetorno, InfSit.MsgRetorno);
            // The last message with a code decides: E92 is a batch not yet processed, any other an error.
            for (size_t i = primeira; i < InfSit.MsgRetorno.size(); ++i) {
                const QString codigo = InfSit.MsgRetorno[i].Codigo.trimmed();
                if (!codigo.isEmpty())
                    InfSit.Situacao = codigo == "E92" ? "2" : "Erro";
            }
        }
    }
    const size_t antes = InfSit.MsgRetorno.size();
    ColetarMensagens(tudo, kFalhaSoap, InfSit.MsgRetorno);
    if (InfSit.MsgRetorno.size() > antes)
        InfSit.Situacao = "Erro";
    return true;
}

bool TretSitLote::LerXML_proEquiplano()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfSit.NumeroLote = tudo.Campo("nrLoteRps").Texto();
    InfSit.Situacao = tudo.Campo("stLote").Texto();
    if (const dfe::Trecho retorno = tudo.Grupo("mensagemRetorno")) {
        if (const dfe::Trecho erros = retorno.Grupo("listaErros"))
            ColetarMensagens(erros, kErroEquiplano, InfSit.MsgRetorno);
        if (const dfe::Trecho alertas = retorno.Grupo("listaAlertas"))
            ColetarMensagens(alertas, kAlertaEquiplano, InfSit.MsgRetorno);
    }
    return true;
}

bool TretSitLote::LerXML_proEL()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    InfSit.NumeroLote = tudo.Campo("numeroLote").Texto();
    InfSit.Situacao = tudo.Campo("situacaoLoteRps").Texto();
    ColetarMensagensEL(tudo, InfSit.MsgRetorno);
    return true;
}

bool TretSitLote::LerXML_proInfisc()
{
    static const QRegularExpression naoDigitos("[^0-9]");
    const dfe::Trecho tudo = Leitor.Tudo();
    InfSit.NumeroLote = tudo.Campo("cLote").Texto();
    for (const dfe::Trecho& nota : tudo.Grupos("NFSe")) {
        const QString chave = nota.Campo("chvAcessoNFSe").Texto();
        const QString sit = nota.Campo("sit").Texto();
        InfSit.Situacao = sit == "100" ? "4" : sit == "217" ? "1" : sit == "200" ? "3" : sit;
        if (sit != "200")
            continue;
        for (const dfe::Trecho& motivo : nota.Grupo("motivos").Grupos("mot")) {
            TMsgRetorno& msg = InfSit.MsgRetorno.emplace_back();
            msg.Mensagem = motivo.Interior().Texto();
            // "123 Error: ...": the code is the digits before the first blank.
            const qsizetype branco = msg.Mensagem.indexOf(' ');
            if (msg.Mensagem.contains("Error") && branco >= 0)
                msg.Codigo = msg.Mensagem.left(branco + 1).remove(naoDigitos);
            msg.chvAcessoNFSe = chave;
            msg.sit = sit;
        }
    }
    return true;
}

bool TretSitLote::LerXml_proCONAM()
{
    const dfe::Trecho tudo = Leitor.Tudo();
    dfe::Trecho resposta = tudo.Grupo("Sdt_consultaprotocoloout");
    if (!resposta)
        resposta = tudo.Grupo("Sdt_consultanotasprotocoloout");
    if (!resposta)
        return true;
    InfSit.NumeroLote = resposta.Campo("Protocolo").Texto();
    InfSit.Situacao = resposta.Campo("PrtXSts").Texto();
    InfSit.Sucesso = resposta.Campo("Id").Texto();
    if (InfSit.Situacao != "5")
        if (const dfe::Trecho mensagens = resposta.Grupo("Messages"))
            ColetarMensagens(mensagens, kMensagemCONAM, InfSit.MsgRetorno);
    return true;
}

bool TretSitLote::LerXml_proSP()
{
    const dfe::Trecho retorno = Leitor.Tudo().Grupo("RetornoInformacoesLote");
    if (!retorno)
        return false;
    if (const dfe::Trecho cabecalho = retorno.Grupo("Cabecalho")) {
        InfSit.Sucesso = cabecalho.Campo("Sucesso").Texto();
        InfSit.Situacao = InfSit.Sucesso == "false" ? "2" : "4";
        if (const dfe::Trecho informacoes = cabecalho.Grupo("InformacoesLote"))
            InfSit.InformacoesLote = LerInformacoesLoteSP(informacoes);
    }
    ColetarMensagens(retorno, kAlertaSP, InfSit.MsgRetorno);
    ColetarMensagens(retorno, kErroSP, InfSit.MsgRetorno);
    return true;
}

} // namespace velvora::nfse
