// Activation and the exchange of one command.
#include "ecf/drivers/urano/urano.h"

#include "ecf/drivers/urano/protocolo.h"
#include "ecf/kit/recusas.h"

namespace velvora::ecf {
namespace {

using namespace urano;

/// Milliseconds for the printer to begin its answer.
constexpr int pausaAntesDaResposta = 300;
/// A reading of unknown length is whole when the line has been silent this long after it began.
constexpr std::chrono::seconds silencioDoFim{2};

} // namespace

TVEVaECFUrano::TVEVaECFUrano(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    device_->SetHandShake(hsRTS_CTS);
    modeloStr_ = "Urano";
    rfdid_ = "UR";
    bytesRespPadrao_ = BytesResp = 0;
    descritores_ = Tabelas();
}

TVEVaECFUrano::~TVEVaECFUrano()
{
    if (ativo_)
        TVEVaECFClass::Desativar();
}

void TVEVaECFUrano::Ativar()
{
    if (ativo_)
        return;
    ExigirPortaSerial();
    device_->SetHandShake(hsRTS_CTS);
    TVEVaECFClass::Ativar();
    identificaConsumidorRodape_ = true;
    try {
        if (LerDado(Dado::NumVersao).isEmpty())
            throw EVEVaECFNaoInicializado("Erro inicializando a impressora " + ModeloStr());
    } catch (...) {
        Desativar();
        throw;
    }
}

QByteArray TVEVaECFUrano::EnviaComando_ECF(const QByteArray& cmd)
{
    ComandoEnviado.clear();
    RespostaComando.clear();
    recebidos_ = 0;
    ultimaChegada_ = relogio_.Decorrido();
    Transmitir(MontaFrameUrano(cmd));
    Pausar(pausaAntesDaResposta);
    RecebeResposta();
    if (ComandoBrutoUrano(cmd))
        return RespostaComando;

    const char codigo = RespostaComando.isEmpty() ? '\0' : RespostaComando[0];
    const QByteArray resposta = RespostaComando.mid(1);
    const QString erro = TextoDoErroUrano(codigo);
    if (erro.isEmpty()) {
        Pausar(IntervaloAposComando);
        return resposta;
    }
    if (codigo == fimDePapel) {
        DoOnErrorSemPapel();
        return resposta;
    }
    throw ErroDaImpressora(ModeloStr(), erro, QString(QChar::fromLatin1(codigo)), quebraLF);
}

bool TVEVaECFUrano::VerificaFimLeitura(QByteArray& retorno, Prazo&)
{
    if (BytesResp)
        return retorno.size() >= *BytesResp + 1;
    // A reading that does not tell its length: whole once it has come and the line is quiet again.
    if (retorno.size() != recebidos_) {
        recebidos_ = retorno.size();
        ultimaChegada_ = relogio_.Decorrido();
        return false;
    }
    return !retorno.isEmpty() && relogio_.Decorrido() - ultimaChegada_ >= silencioDoFim;
}

QByteArray TVEVaECFUrano::RetornaInfoECF(const QString& registrador)
{
    BytesResp = bytesDoRegistro;
    return EnviaComando(Comando("24" + registrador.toLatin1())).trimmed();
}

QByteArray TVEVaECFUrano::Registro(int registrador)
{
    BytesResp = bytesDoRegistro;
    return EnviaComando(Comando("24" + QByteArray::number(registrador).rightJustified(2, '0')));
}

QByteArrayList TVEVaECFUrano::CamposDaConsulta(const QByteArray& consulta)
{
    return {RetornaInfoECF(QString::fromLatin1(consulta))};
}

QByteArray TVEVaECFUrano::Comando(const QByteArray& texto) const
{
    return texto + fim;
}

} // namespace velvora::ecf
