/*
 * Turns the category and reason bytes of a printer's reply into Portuguese text, and into a short
 * code that the program can compare. The texts lie in constant tables: an array of reasons for a
 * category, and a table of categories that points to those arrays. DescricaoRetorno searches them,
 * but for the maker's own category it passes the bytes to a decoder chosen by the value that
 * FabricanteDoNome drew from the maker's name. No state is kept between calls, and numbers that
 * the tables lack still give a text, with the number and no wording.
 */
#include "ecf/drivers/escecf/erros.h"

#include "ecf/drivers/daruma/erros.h"
#include "ecf/drivers/epson/erros.h"

#include <span>

namespace velvora::ecf {
namespace {

// A reason number has a meaning only within its category: 1 is an unknown command in category 1
// and a missing document in category 10. The rows carry no category, so each array must hang from
// the right row of `categorias`.
struct Motivo {
    int ecf;
    const char* texto;
};

// `motivos` views an array without owning it, so it must point at data that lives as long as the
// program, as the constexpr arrays of this namespace do. Where it is empty, the search for a
// reason finds nothing.
struct Categoria {
    int cat;
    const char* texto;
    std::span<const Motivo> motivos;
};

// What the documents of a coupon and of a non-fiscal voucher share.
constexpr const char* cupomAberto = "Comando enviado não pode ser executado, pois existe um Cupom Fiscal aberto.";
constexpr const char* naoFiscalAberto =
    "Comando enviado não pode ser executado, pois existe um Comprovante Não Fiscal aberto.";
constexpr const char* ccdAberto =
    "Comando enviado não pode ser executado, pois existe um Comprovante de Crédito ou Débito aberto.";
constexpr const char* estornoAberto =
    "Comando enviado não pode ser executado, pois existe um Estorno de Comprovante de Crédito ou Débito aberto.";
constexpr const char* relatorioAberto =
    "Comando enviado não pode ser executado, pois existe um Relatório Gerencial aberto.";
// This text is reason 8 in `cupomFiscal` and 7 in `naoFiscal`: the wording is shared, the
// numbering is not, so one table cannot serve both documents.
constexpr const char* parcelas = "A quantidade de parcelas somente pode ser especificada para os pagamentos que "
                                 "envolvam meios que aceitem a emissão de CCD.";
constexpr const char* limiteDePagamentos = "Limite máximo de pagamentos por documento já foi atingido.";
constexpr const char* naoPago = "Comando não pode ser executado em documento não pago.";
constexpr const char* aposSubtotal = "Comando não pode ser executado após desconto ou acréscimo em Subtotal";
constexpr const char* ajusteFeito = "Comando de acréscimo/desconto já executado.";
constexpr const char* consumidorFeito = "Comando de consumidor já executado no clichê";

constexpr Motivo comando[] = {{1, "O comando enviado para a impressora não existe no Software Básico"}};
constexpr Motivo parametro[] = {
    {1, "Conteúdo de parâmetro inválido no comando."},
    {2, "Falta parâmetro no comando"},
    {3, "Excesso de parâmetros no comando"},
    {4, "COO inicial maior que COO final."},
    {5, "CRZ inicial maior que CRZ final"},
    {6, "Data inicial maior que Data final"},
};
constexpr Motivo capacidade[] = {{1, "Excedeu a capacidade máxima do totalizador."}};
constexpr Motivo contexto[] = {
    {1, "Comando só pode ser executado em intervenção"},
    {2, "Comando não pode ser executado em intervenção"},
    {3, "Comando não pode ser executado localmente"},
    {4, "Comando não pode ser executado remotamente"},
};
// Reasons 1 to 5 are the same here, in `naoFiscal` and in `relatorio`; from 6 on the three tables
// part.
constexpr Motivo cupomFiscal[] = {
    {1, cupomAberto},
    {2, naoFiscalAberto},
    {3, ccdAberto},
    {4, estornoAberto},
    {5, relatorioAberto},
    {6, "Comando enviado não pode ser executado, pois o ECF está em repouso."},
    {7, "A quantidade máxima de itens em um Cupom Fiscal foi ultrapassada."},
    {8, parcelas},
    {9, limiteDePagamentos},
    {10, "Cancelamento de um Cupom Fiscal somente será permitido após o estorno de todos os CCDs emitidos."},
    {11, naoPago},
    {12, aposSubtotal},
    {13, ajusteFeito},
    {14, consumidorFeito},
};
// There is no reason here for an idle printer, which `cupomFiscal` has at 6, so what follows
// stands one lower: an unpaid document is 11 there and 10 here.
constexpr Motivo naoFiscal[] = {
    {1, cupomAberto},
    {2, naoFiscalAberto},
    {3, ccdAberto},
    {4, estornoAberto},
    {5, relatorioAberto},
    {6, "A quantidade máxima de itens em um Comprovante Não Fiscal foi ultrapassada."},
    {7, parcelas},
    {8, limiteDePagamentos},
    {9, "Cancelamento de um Comprovante Não Fiscal somente será permitido após o estorno de todos os CCDs "
        "emitidos."},
    {10, naoPago},
    {11, aposSubtotal},
    {12, ajusteFeito},
    {13, consumidorFeito},
};
constexpr Motivo relatorio[] = {
    {1, cupomAberto},
    {2, naoFiscalAberto},
    {3, ccdAberto},
    {4, estornoAberto},
    {5, relatorioAberto},
    {6, "Não existe CCD para o pagamento especificado."},
    {7, "CCD especificado já foi impresso."},
    {8, "CCD especificado já foi re-impresso"},
    {9, "CCD especificado já foi estornado."},
    {10, "CDD não especificado no estorno não foi impresso"},
    {11, "limite máximo de CCD’s por cupom foi excedido."},
    {12, "Comando enviado não pode ser executado dentro de CCD"},
    {13, "Documento anterior diferente de Cupom Fiscal e Comprovante Não fiscal."},
    {14, "Envio de texto genérico para CCD ou Relatório Gerencial já fechado."},
};
constexpr Motivo reducaoZ[] = {{1, "Redução Z pendente ou já realizada na data"}};
constexpr Motivo integridade[] = {
    {1, "Memória Fiscal inicializada em outro ECF"},
    {2, "Memória de Fita Detalhe inicializada em outro de ECF."},
    {3, "Marca do ECF, Tipo ou Modelo incompatível com o gravado na Memória Fiscal."},
    {4, "Número de série da MF diferente do gravado na MFD."},
    {5, "Não foi localizado o número de série na MF."},
    {6, "Não foi localizado na MF o registro do BR."},
    {7, "Não foi localizado na MF o Símbolo da moeda."},
    {8, "Não foram localizados na MF os símbolos de criptografia do GT."},
    {9, "Não foi localizado na MF o CNPJ/ IE ou IM do usuário"},
    {10, "Versão do Software básico inválida."},
    {11, "Memória Fiscal foi desconectada."},
    {12, "MFD foi desconectada"},
    {13, "Erro de gravação na Memória fiscal."},
    {14, "Erro de gravação na MFD"},
    {15, "Erro na recuperação de dados da MF."},
    {16, "Erro na recuperação de dados da MFD"},
    {17, "Checksum inválido no comando recebido pelo ECF."},
};
constexpr Motivo cheque[] = {{1, "Documento não inserido"}};
constexpr Motivo autenticacao[] = {{1, "Excedida a quantidade permitida."}, {2, "Não permitida na condição"}};
constexpr Motivo relogio[] = {
    {1, "Qualquer alteração do relógio não permitida."},
    {2, "Entrada ou saída de verão não permitida"},
    {3, "Relógio com data/hora anterior ao último documento gravado na MFD."},
    {4, "Data/hora do relógio inválida"},
};
constexpr Motivo programacao[] = {
    {1, "Índice de alíquota de ICMS já existente."},
    {2, "Índice de alíquota de ISSQN já existente  "},
    {3, "Índice de ISSQN não permitido."},
    {4, "Índice de Meio de pagamento já existente"},
    {5, "Índice de Não Fiscal já existente."},
    {6, "Índice de relatório gerencial já existente"},
    {7, "Excedida a quantidade máxima"},
};
// Julgar tests for reason 1 of this category, with the literals 15 and 1, before it synchronises
// and sends again. A change of numbers here has to be made there too.
constexpr Motivo protocolo[] = {
    {1, "Caractere de controle inválido no comando recebido pelo ECF."},
    {2, "Checksum inválido no comando recebido pelo ECF"},
};

// The meaning of these reasons depends on the maker, so the row has no array and
// MotivoDoFabricante supplies the wording.
constexpr int doFabricante = 16;

// Rows are found by `cat`, not by position, so their order is free, but a number must stand only
// once: the search does not stop at a match, and a second row would overwrite the first one's
// text.
constexpr Categoria categorias[] = {
    {1, "Comando Inválido", comando},
    {2, "Erro em parâmetro do comando", parametro},
    {3, "Overflow de capacidade", capacidade},
    {4, "Erro de contexto", contexto},
    {5, "Erro em Cupom Fiscal", cupomFiscal},
    {6, "Erro em Comprovante Não Fiscal", naoFiscal},
    {7, "Erro em Relatório Gerencial ou CCD", relatorio},
    {8, "Erro em Redução Z", reducaoZ},
    {9, "Integridade", integridade},
    {10, "Cheque/CMC-7", cheque},
    {11, "Autenticação", autenticacao},
    {12, "Sem Papel", {}},
    {13, "Relógio", relogio},
    {14, "Programação", programacao},
    {15, "Protocolo", protocolo},
    {doFabricante, "Erro específico do Fabricante", {}},
};

// Both decoders take the ECF byte, but only one of them also takes SPR; the other gets a fixed 0
// in its first place. A maker without a case here gives an empty text, and the description then
// ends with the bare number.
QString MotivoDoFabricante(const TVEVaECFEscECFResposta& resposta, FabricanteEscECF fabricante)
{
    switch (fabricante) {
    case FabricanteEscECF::Epson: return ErroFabricanteEpson(resposta.RET.SPR, resposta.RET.ECF);
    case FabricanteEscECF::Daruma: return ErroFabricanteDaruma(0, resposta.RET.ECF);
    default: return {};
    }
}

} // namespace

// Looks for the maker anywhere in the name and without regard to case, so "ecf epson" gives Epson.
// If a name held two makers, the one tested first would win; an empty name gives Outro.
FabricanteEscECF FabricanteDoNome(const QString& marca)
{
    const QString nome = marca.toUpper();
    if (nome.contains("BEMATECH"))
        return FabricanteEscECF::Bematech;
    if (nome.contains("DARUMA"))
        return FabricanteEscECF::Daruma;
    if (nome.contains("EPSON"))
        return FabricanteEscECF::Epson;
    return FabricanteEscECF::Outro;
}

// For category 5 and reason 11 the result is "Categoria: 5-Erro em Cupom Fiscal", a line break,
// and "Motivo: 11-Comando não pode ser executado em documento não pago." A category outside the
// table, say 40 with reason 3, gives "Categoria: 40-" and "Motivo: 3".
QString DescricaoRetorno(const TVEVaECFEscECFResposta& resposta, FabricanteEscECF fabricante)
{
    QString texto, motivo;
    for (const Categoria& categoria : categorias) {
        if (categoria.cat != resposta.CAT)
            continue;
        // The texts have accents and are decoded as UTF-8, so their literals must be compiled as
        // UTF-8.
        texto = QString::fromUtf8(categoria.texto);
        for (const Motivo& linha : categoria.motivos)
            if (linha.ecf == resposta.RET.ECF)
                motivo = QString::fromUtf8(linha.texto);
        if (categoria.cat == doFabricante)
            motivo = MotivoDoFabricante(resposta, fabricante);
    }
    // Each `arg` fills the lowest marker still left, so the calls must keep the order category,
    // text, reason.
    QString descricao = QString("Categoria: %1-%2\r\nMotivo: %3").arg(resposta.CAT).arg(texto).arg(resposta.RET.ECF);
    if (!motivo.isEmpty())
        descricao += "-" + motivo;
    return descricao;
}

// Two is the least width, not a limit: 15 and 1 give "15/01", while 100 would keep its three
// digits. Code that compares these strings must write the zeros too.
QString CodigoDoRetorno(const TVEVaECFEscECFResposta& resposta)
{
    return QString("%1/%2").arg(resposta.CAT, 2, 10, QChar('0')).arg(resposta.RET.ECF, 2, 10, QChar('0'));
}

} // namespace velvora::ecf
