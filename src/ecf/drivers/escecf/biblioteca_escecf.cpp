#include "ecf/drivers/escecf/biblioteca_escecf.h"

#include "ecf/driver.h"

#include <vector>

namespace velvora::ecf {
namespace {

constexpr int tamanhoDaResposta = 65537;
constexpr int velocidade = 115200;

quint8 Byte(const QByteArray& campo)
{
    bool valido = false;
    const uint valor = campo.trimmed().toUInt(&valido);
    if (!valido || valor > 255)
        throw ErroDeConversao("\"" + QString::fromLatin1(campo) + "\" não é um número válido");
    return quint8(valor);
}

} // namespace

TVEVaECFEscECFResposta RespostaDaBibliotecaEscECF(const QByteArray& texto)
{
    const QByteArrayList campos = texto.split('|');
    if (campos.size() < 5)
        throw EVEVaECFCMDInvalido("Resposta Inválida de EPSON_Send_From_FileEX");
    TVEVaECFEscECFResposta resposta{.Resposta = texto};
    resposta.CAT = Byte(campos[0]);
    resposta.RET = {Byte(campos[1]), Byte(campos[2]), Byte(campos[3]), Byte(campos[4])};
    qsizetype inicio = 0;
    for (int separador = 0; separador < 5 && inicio >= 0; ++separador)
        inicio = texto.indexOf('|', inicio) < 0 ? -1 : texto.indexOf('|', inicio) + 1;
    resposta.BRS = inicio < 0 ? QByteArray() : texto.mid(inicio);
    resposta.TBR = int(resposta.BRS.size());
    resposta.Params = campos.mid(5);
    return resposta;
}

TVEVaECFEscECFProtocoloEpsonDLL::TVEVaECFEscECFProtocoloEpsonDLL(TVEVaECFClass& driver)
    : driver_(driver), biblioteca_(driver.PathDLL, nome),
      abrirPorta_(biblioteca_.Funcao<int(int, int)>("EPSON_Serial_Abrir_Porta")),
      fecharPorta_(biblioteca_.Funcao<int()>("EPSON_Serial_Fechar_Porta")),
      enviar_(biblioteca_.Funcao<int(Texto, char*)>("EPSON_Send_From_FileEX"))
{
}

void TVEVaECFEscECFProtocoloEpsonDLL::AbrirPorta()
{
    driver_.GravaLog("   xEPSON_Serial_Abrir_Porta( 115200, 0 )");
    if (const int erro = abrirPorta_(velocidade, 0))
        throw EVEVaECFErro(
            QString("Erro: %1 ao abrir a Porta: %2, usando: %3").arg(erro).arg(driver_.Device()->Porta(), nome));
}

void TVEVaECFEscECFProtocoloEpsonDLL::FecharPorta()
{
    driver_.GravaLog("   xEPSON_Serial_Fechar_Porta");
    if (const int erro = fecharPorta_())
        throw EVEVaECFErro(
            QString("Erro: %1 ao Fechar a PortaPorta: %2, usando: %3").arg(erro).arg(driver_.Device()->Porta(), nome));
}

TVEVaECFEscECFResposta TVEVaECFEscECFProtocoloEpsonDLL::Enviar(const TVEVaECFEscECFComando& comando)
{
    const QByteArray texto = comando.ComandoDLL();
    std::vector<char> saida(tamanhoDaResposta, '\0');
    driver_.GravaLog("   xEPSON_Send_From_FileEX -> ", texto);
    const int erro = enviar_(texto.constData(), saida.data());
    driver_.ComandoEnviado = texto;
    QByteArray resposta(saida.data(), qsizetype(qstrnlen(saida.data(), tamanhoDaResposta - 1)));
    while (!resposta.isEmpty() && quint8(resposta.back()) <= 0x20)
        resposta.chop(1);
    driver_.RespostaComando = resposta;
    driver_.GravaLog(QString("      Resp: %1  Retorno:").arg(erro), resposta);
    if (erro != 0 && resposta.isEmpty())
        throw EVEVaECFErro(QString("Erro: %1 ao executar EPSON_Send_From_FileEX").arg(erro));
    return RespostaDaBibliotecaEscECF(resposta);
}

} // namespace velvora::ecf
