/*
 * Turns a command into the bytes sent to the printer, strips the framing from what comes back and
 * puts error codes into words. The three functions share no state: each works only on its
 * arguments and on constant tables, so they can be called in any order. A command too long for the
 * frame raises an exception, while a damaged or cut reply is read as far as it goes. An error code
 * without a text of its own still gives a message that shows the code.
 */
#include "ecf/drivers/dataregis/protocolo.h"

#include "ecf/erros.h"
#include "ecf/kit/montador.h"

#include <algorithm>

namespace velvora::ecf {
namespace {

using namespace dataregis;

// The text is UTF-8 and is decoded as such in TextoDoErroDataRegis(); the code is the single byte
// that the lookup compares.
struct ErroDataRegis {
    char codigo;
    const char* texto;
};

// The length byte counts what follows the command's first byte, so it can tell at most 255, and
// 255 + 1 = 256.
constexpr qsizetype maiorComando = 256;

// Sorted by code.
constexpr ErroDataRegis erros[] = {
    {respostaInvalida, "Resposta do ECF inválida"},
    {erroIndetectavel, "Não foi possivel detectar o Erro"},
    {'A', "Memoria Fiscal Trocada"},
    {'B', "Buffer de impressão Cheia"},
    {'C', "Comando Não Executado"},
    {'D', "Desconto Acima do Permitido"},
    {'E', "EPROM Fiscal Desconectada"},
    {'F', "ERRO FISCAL"},
    {'G', "Sem CNPJ;IE/CCM"},
    {'H', "Quantidade ou´Número de Relatórios Gerenciais Inválido"},
    {'I', "COMANDO INVÁLIDO"},
    {'J', "Venda Sujeita ao ICMS sem Inscrição Estadual programada"},
    {'M', "Memória Fiscal sem Logotipo"},
    {'N', "ESTADO INVÁLIDO"},
    {'P', "FIM DE PAPEL"},
    {'R', "Redução Z Obrigatória"},
    {'S', "Venda Sujeita ao ISSQN sem Inscrição Municipal Programada"},
    {'T', "Indice do Tributo Inválido"},
    {'U', "Unidade de Medida Inválida"},
    {'V', "Valor Total do Item Acima do Permitido"},
    {'W', "Falta Senha para Permitir Gravação da Senha do Primeiro Usuário"},
    {'X', "Leitura X Obrigatória para abertura do Caixa"},
    {'Y', "Tentativa de Redução Z com Data/Hora anterior a última redução Gravada"},
    {'Z', "Redução Z Realizada"},
    {'a', "Sem Número de Fabricação"},
    {'b', "Item de Cancelamento não encontrado"},
    {'c', "Cancelamento Acima do Limite"},
    {'d', "Data Inválida"},
    {'e', "Versão Incorreta do Software Básico"},
    {'f', "Sem Cliche"},
    {'g', "Quantidade ou Número de Comprovante Inválido"},
    {'h', "Esgotado Número de Vias para o Vinculado"},
    {'i', "DADOS DO COMANDO INVÁLIDO"},
    {'n', "Número de Finalizadora Inválido"},
    {'p', "Falha na Impressora"},
    {'s', "Desconto em Subtotal com Venda Sujeita ao ICMS/ISSQN não Permitido"},
    {'t', "Palavra TOTAL e/ou suas variantes encontrada"},
    {'v', "Cancelamento do Cupom Totalizado em Zero"},
    {'y', "Tentativa de Ajusta Relógio com Data/Hora anterior a última redução Gravada"},
    {'z', "Esgotamento da Capacidade de Gravação de dados na MF"},
};

// The lookup is a binary search, so a code out of order could make entries unreachable; this stops
// the build instead. Codes compare as quint8 here and in the search, because the sign of char
// varies by platform.
static_assert(std::ranges::is_sorted(erros, {}, [](const ErroDataRegis& erro) { return quint8(erro.codigo); }));

} // namespace

QByteArray MontaFrameDataRegis(int sequencia, QByteArrayView cmd)
{
    if (cmd.isEmpty())
        return {};
    if (cmd.size() > maiorComando)
        throw EVEVaECFCMDInvalido(
            QString("Comando de %1 bytes não cabe no quadro da impressora DataRegis").arg(cmd.size()));
    // The sum covers only this part, not 0xFE or the sequence number. For "GNS" it holds 'G', 2,
    // 'N', 'S', that is 71 + 2 + 78 + 83 = 234, which goes last as 0xEA.
    QByteArray corpo(1, cmd.front());
    corpo += char(cmd.size() - 1);
    corpo += cmd.sliced(1);
    return QByteArray(1, inicio) + char(sequencia) + corpo + char(SomaDosBytes(corpo) % 256);
}

QByteArray ExtraiRespostaDataRegis(QByteArrayView resposta)
{
    constexpr qsizetype cabecalho = 3;
    QByteArray dados;
    for (qsizetype desde = resposta.indexOf(inicio); desde >= 0 && desde < resposta.size();) {
        // The search for CR starts after the three header bytes, since one of them may itself have
        // the value 0x0D. Without a CR the block runs to the end of the reply.
        const qsizetype comeco = desde + 1 + cabecalho;
        qsizetype fim = comeco < resposta.size() ? resposta.indexOf(CR, comeco) : -1;
        if (fim < 0)
            fim = resposta.size();
        if (comeco < fim) {
            QByteArrayView bloco = resposta.sliced(comeco, fim - comeco);
            // The CR is already outside the block, so one trailing byte goes, or two when 0x1A
            // closes it. The limit by size keeps a one-byte block from being cut by more than it
            // has.
            bloco.chop(std::min<qsizetype>(bloco.endsWith(SUB) ? 2 : 1, bloco.size()));
            dados += bloco;
        }
        // Resuming at the CR rather than after the header keeps a 0xFE among the data from being
        // taken for a new block. With no CR found, the search starts at the end, finds nothing and
        // ends the loop.
        desde = resposta.indexOf(inicio, fim);
    }
    return dados;
}

QString TextoDoErroDataRegis(char codigo)
{
    if (codigo == semErro)
        return {};
    const auto erro =
        std::ranges::lower_bound(erros, quint8(codigo), {}, [](const ErroDataRegis& e) { return quint8(e.codigo); });
    // The search gives the first code not below the wanted one, so equality must be checked: 'L'
    // lands on 'M' and yields "Erro Código (L)".
    if (erro == std::end(erros) || erro->codigo != codigo)
        return "Erro Código (" + QString(QChar::fromLatin1(codigo)) + ")";
    return QString::fromUtf8(erro->texto);
}

} // namespace velvora::ecf
