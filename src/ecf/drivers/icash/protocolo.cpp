#include "ecf/drivers/icash/protocolo.h"

#include "ecf/kit/montador.h"

namespace velvora::ecf {
namespace {

using namespace icash;

struct StatusICash {
    char st1;
    const char* texto;
    TVEVaECFEstado estado;
};

constexpr StatusICash estados[] = {
    {'0', "Em período de vendas", estLivre},
    {'1', "Cupom Fiscal Aberto (Cabeçalho Impresso)", estVenda},
    {'2', "Cupom Fiscal em Posição de Efetuar Venda", estVenda},
    {'3', "Cupom Fiscal Totalizando Venda", estPagamento},
    {'4', "Cupom Fiscal Finalizando a Totalização (Formas de Pagamento)", estPagamento},
    {'5', "Cupom Fiscal com Totalização Finalizada", estPagamento},
    {'6', "Cupom Não Fiscal Aberto", estNaoFiscal},
    {'7', "Cupom Não Fiscal em Posição de Efetuar Venda", estNaoFiscal},
    {'8', "Cupom Não Fiscal Totalizando Venda", estNaoFiscal},
    {'9', "Cupom Não Fiscal Finalizando a Totalização", estNaoFiscal},
    {'A', "Cupom Não Fiscal com Totalização Finalizada", estNaoFiscal},
    {'B', "Emitindo Relatório Gerencial", estRelatorio},
    {'C', "Em Intervenção Técnica", estDesconhecido},
    {'D', "Dia já Encerrado", estBloqueada},
    {'E', "Obrigatório Fechar Dia", estRequerZ},
    {'F', "Comprovante de Crédito/Débito Aberto", estRelatorio},
    {'G', "Comprovante de Estorno Crédito/Débito Aberto", estDesconhecido},
    {'H', "Fora de Período de Vendas", estLivre},
};

struct ErroICash {
    char st2;
    const char* texto;
};

constexpr ErroICash erros[] = {
    {'#', "Tamanho do Comando Inválido"},
    {'$', "Comando Inválido"},
    {'%', "O Comando deve ser executado após zerar toda a memória"},
    {'&', "Não é após Redução Z"},
    {'\'', "Erro de Cupom Aberto"},
    {'(', "Dados Numéricos Inválidos"},
    {')', "Data e Hora Inválida"},
    {'*', "Comando já executado ou proibido"},
    {'+', "Erro de Texto Inválido"},
    {',', "Erro de Sequencia de Operação"},
    {'-', "Erro de Parametro Inválido"},
    {'/', "Necessário Programação Prévia"},
    {'@', "Jumper de Intervenção na Posição Errada"},
    {'C', "Redução Z do Dia já Realizada"},
    {'D', "Efetuar Redução Z"},
    {'O', "Erro não Definido!"},
};

const StatusICash* StatusDe(quint8 st1)
{
    for (const StatusICash& status : estados)
        if (quint8(status.st1) == st1)
            return &status;
    return nullptr;
}

} // namespace

QByteArray MontaFrameICash(const QByteArray& texto)
{
    if (texto.isEmpty())
        return {};
    const QByteArray quadro = STX + texto + ETX;
    return quadro + Montador().Binario(SomaDosBytes(quadro) & 0xFFFF, 2).Bytes();
}

QByteArray DadosDaRespostaICash(const QByteArray& resposta)
{
    return resposta.size() > bytesForaDosDados ? resposta.mid(inicioDosDados, resposta.size() - bytesForaDosDados)
                                               : QByteArray();
}

QString TextoDoStatusICash(quint8 st1, const QString& modelo)
{
    if (st1 == 0)
        return {};
    if (const StatusICash* status = StatusDe(st1))
        return status->texto;
    return "Status retornado pelo ECF " + modelo + ": " + QString::number(st1);
}

TVEVaECFEstado EstadoDoStatusICash(quint8 st1)
{
    const StatusICash* status = StatusDe(st1);
    return status ? status->estado : estDesconhecido;
}

QString TextoDoErroICash(quint8 st2, const QString& modelo)
{
    if (st2 == ' ')
        return {};
    for (const ErroICash& erro : erros)
        if (quint8(erro.st2) == st2)
            return erro.texto;
    return "Erro retornado pelo ECF " + modelo + ": " + QString::number(st2);
}

QByteArray RemoveNulosICash(QByteArray texto)
{
    return texto.replace('\0', ' ');
}

} // namespace velvora::ecf
