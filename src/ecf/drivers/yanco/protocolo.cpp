/*
 * Builds command frames and takes replies apart, through functions that share no state. The driver
 * sends what MontaFrameYanco returns and reads until RespostaYancoCompleta holds, then gives
 * CodigoDaRespostaYanco both the reply and the frame it sent. The code goes on to
 * TextoDoErroYanco, whose empty answer means success, and DadosDaRespostaYanco cuts out the data.
 */
#include "ecf/drivers/yanco/protocolo.h"

#include "ecf/kit/montador.h"

#include <algorithm>

namespace velvora::ecf {
namespace {

using namespace yanco;

struct ErroYanco {
    const char* codigo;
    const char* texto;
};

// Bytes of a reply before and after its data: STX, four digits and two more bytes, then ETX and
// two check bytes.
constexpr qsizetype cabecalho = 7, fecho = 3;

// Sorted by code.
constexpr ErroYanco erros[] = {
    {"10", "Fim de Papel"},
    {"31", "Função não permitida após totalização"},
    {"32", "Função não permitida sem totalização"},
    {"34", "Situação tributária inválida"},
    {"35", "Campo numérico inválido"},
    {"36", "Números não permitidos neste campo"},
    {"37", "Mensagem inválida"},
    {"38", "Tamanho Máximo do Valor Inválido"},
    {"39", "Campo deve conter, no mínimo, um caractere"},
    {"40", "Função inexistente"},
    {"41", "Função não permitida sem inicio de operação Fiscal"},
    {"42", "Função não permitida sem início de operação Não Fiscal"},
    {"43", "Função não permitida durante operação Fiscal ou Não Fiscal"},
    {"44", "Função não permitida sem início do Dia"},
    {"45", "Função não permitida sem status de intervenção ou durante operação Fiscal ou Não-Fiscal"},
    {"46", "Função não permitida com status de intervenção"},
    {"47", "Função não permitida após o Início do Dia"},
    {"48", "Não são permitidos mais comentários"},
    {"49", "Não é permitido o Inicio do Dia após Redução Z"},
    {"50", "Necessita Redução Z"},
    {"51", "Hora / Data inválida"},
    {"52", "Data menor que a da Memória Fiscal"},
    {"53", "Última função não permite a execução deste comando"},
    {"54", "Cupom aberto mas não finalizado"},
    {"55", "Função não permitida sem abertura de Relatório X ou Z"},
    {"56", "É permitido apenas quatro validações"},
    {"57", "Tempo esgotado para este comando"},
    {"62", "Memória Fiscal Esgotada"},
    {"63", "Memória fiscal não disponível ou erro de leitura/gravação"},
    {"64", "Equipamento necessita Intervenção Técnica"},
    {"65", "Palavra de uso exclusivo do firmware fiscal"},
    {"67", "Leitura da Memória Fiscal chegou ao fim"},
    {"68", "Memória Fiscal não está esgotada"},
    {"69", "Impressora de cheque não está pronta"},
    {"70", "Impossível cancelar item"},
    {"71", "Excedido limite de cupons não fiscais vinculados"},
    {"EE", "Retorno da Impressora inválido."},
};

constexpr std::string_view Codigo(const ErroYanco& erro)
{
    return erro.codigo;
}

// TextoDoErroYanco searches by halves, so an entry out of order must stop the build rather than go
// unfound at run time.
static_assert(std::ranges::is_sorted(erros, {}, Codigo));

} // namespace

QByteArray MontaFrameYanco(int sequencia, QByteArrayView cmd)
{
    if (cmd.isEmpty())
        return {};
    QByteArray texto = cmd.toByteArray();
    for (char& byte : texto)
        if (quint8(byte) < 0x20)
            byte = ' ';
    // The number must fill exactly four places, as replies are matched on them: 7 becomes "0007".
    const QByteArray quadro = STX + QByteArray::number(sequencia).rightJustified(4, '0', true) + texto + ETX;
    // The sum runs from STX to ETX. Command "25" with number 1 adds up to 2 + 193 + 103 + 3 = 301,
    // sent as 0x01 0x2D.
    const quint32 soma = SomaDosBytes(quadro) % 65536;
    return quadro + char(soma >> 8) + char(soma & 0xFF);
}

bool RespostaYancoCompleta(QByteArrayView resposta)
{
    return resposta.size() > 10 && resposta[resposta.size() - 3] == ETX;
}

QString CodigoDaRespostaYanco(QByteArrayView resposta, QByteArrayView quadro)
{
    // The first five bytes are STX and the sequence number, so a late reply to an earlier command
    // is told apart here. The sizes are tested first because first(5) needs five bytes.
    if (resposta.size() < 5 || quadro.size() < 5 || resposta.first(5) != quadro.first(5))
        return sequenciaTrocada;
    const QByteArray dados = DadosDaRespostaYanco(resposta);
    // Data "35" are the status 35, while "VEVA" has four characters and counts as success.
    return dados.size() == 2 ? QString::fromLatin1(dados) : semErro;
}

QByteArray DadosDaRespostaYanco(QByteArrayView resposta)
{
    // A reply of 14 bytes holds 14 - 7 - 3 = 4 bytes of data; one of ten or fewer holds none.
    if (resposta.size() <= cabecalho + fecho)
        return {};
    return resposta.sliced(cabecalho, resposta.size() - cabecalho - fecho).toByteArray();
}

QString TextoDoErroYanco(const QString& codigo)
{
    if (codigo == semErro)
        return {};
    const std::string chave = codigo.toStdString();
    const auto erro = std::ranges::lower_bound(erros, std::string_view(chave), {}, Codigo);
    // The search stops at the first code not below the key: "33" lands on "34", hence the
    // comparison. An unlisted code still gets a text, so the driver treats it as a failure.
    if (erro == std::end(erros) || erro->codigo != chave)
        return "Erro Código (" + codigo + ")";
    return QString::fromUtf8(erro->texto);
}

} // namespace velvora::ecf
