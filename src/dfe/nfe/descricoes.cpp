/*
 * Turns coded fields of vehicles and weapons into printable text that begins with the code.
 * Functions that take a number, or a number as text, pass a table of their own to Descrever, which
 * compares codes by value and has a fallback for unknown ones. Functions that take an enum use its
 * value as an index into an array, and a value past the end throws std::out_of_range.
 * VINToDescricao compares letters directly. No state is kept between calls, so their order does
 * not matter.
 */
#include "dfe/nfe/descricoes.h"

#include "dfe/nfe/modelo/produto.h"

#include <span>

namespace velvora::nfe {
namespace {

/// Each description starts with its code and a hyphen. A code that none has is followed by `desconhecido`.
QString Descrever(std::span<const char* const> descricoes, const QString& codigo, const char* desconhecido)
{
    // Both sides are compared as integers, so "2" and "02" both find "02-GASOLINA". Only the text
    // before the first hyphen counts, which keeps "11-SEMI-REBOQUE" readable as 11, and toInt
    // ignores the space in "01 - ALCOOL". The first match wins, so a table must not repeat a code.
    for (const QString descricao : descricoes)
        if (descricao.section('-', 0, 0).toInt() == codigo.toInt())
            return descricao;
    // Text that is no number converts to 0, so it also ends here unless the table has an entry for
    // 0.
    return codigo + desconhecido;
}

} // namespace

// The index is the enum's value and not the printed code: value 0 gives "1-VENDA CONCESSIONÁRIA"
// and value 3 gives "0-OUTROS". The array must therefore keep the order of the enumerators, and
// sorting it by the printed code would shift the results.
QString tpOPToDescricao(TdfeTipoOperacao operacao)
{
    return std::array{"1-VENDA CONCESSIONÁRIA", "2-FAT. DIRETO CONS. FINAL", "3-VENDA DIRETA", "0-OUTROS"}.at(operacao);
}

// The code is text here, with or without its leading zero; 19 is beyond the table and gives "19NÃO
// DEFINIDO".
QString tpCombToDescricao(const QString& combustivel)
{
    constexpr const char* descricoes[] = {"01-ÁLCOOL",
                                          "02-GASOLINA",
                                          "03-DIESEL",
                                          "04-GASOGÊNIO",
                                          "05-GÁS METANO",
                                          "06-ELETRICO/F INTERNA",
                                          "07-ELETRICO/F EXTERNA",
                                          "08-GASOLINA/GNC",
                                          "09-ÁLCOOL/GNC",
                                          "10-DIESEL / GNC",
                                          "11-VIDE CAMPO OBSERVAÇÃO",
                                          "12-ÁLCOOL/GNV",
                                          "13-GASOLINA/GNV",
                                          "14-DIESEL/GNV",
                                          "15-GÁS NATURAL VEICULAR",
                                          "16-ÁLCOOL/GASOLINA",
                                          "17-GASOLINA/ÁLCOOL/GNV",
                                          "18-GASOLINA/ELÉTRICO"};
    return Descrever(descricoes, combustivel, "NÃO DEFINIDO");
}

// QString::number drops the leading zero, which does no harm because Descrever compares values: 6
// becomes "6" and finds "06-AUTOMÓVEL".
QString tpVeicToDescricao(int tipo)
{
    constexpr const char* descricoes[] = {"01-BICICLETA",
                                          "02-CICLOMOTOR",
                                          "03-MOTONETA",
                                          "04-MOTOCICLETA",
                                          "05-TRICICLO",
                                          "06-AUTOMÓVEL",
                                          "07-MICROONIBUS",
                                          "08-ONIBUS",
                                          "09-BONDE",
                                          "10-REBOQUE",
                                          "11-SEMI-REBOQUE",
                                          "12-CHARRETE",
                                          "13-CAMIONETA",
                                          "14-CAMINHÃO",
                                          "15-CARROÇA",
                                          "16-CARRO DE MÃO",
                                          "17-CAMINHÃO TRATOR",
                                          "18-TRATOR DE RODAS",
                                          "19-TRATOR DE ESTEIRAS",
                                          "20-TRATOR MISTO",
                                          "21-QUADRICICLO",
                                          "22-CHASSI/PLATAFORMA",
                                          "23-CAMINHONETE",
                                          "24-SIDE-CAR",
                                          "25-UTILITÁRIO",
                                          "26-MOTOR-CASA"};
    return Descrever(descricoes, QString::number(tipo), "NÃO DEFINIDO");
}

QString espVeicToDescricao(int especie)
{
    constexpr const char* descricoes[] = {"01-PASSAGEIRO", "02-CARGA",    "03-MISTO",  "04-CORRIDA",
                                          "05-TRAÇÃO",     "06-ESPECIAL", "07-COLEÇÃO"};
    return Descrever(descricoes, QString::number(especie), "NÃO DEFINIDA");
}

// The match is exact and case-sensitive, so "r" is as undefined as an empty text. Unlike the
// fallback of Descrever, this one leaves the given code out.
QString VINToDescricao(const QString& vin)
{
    return vin == "R" ? "R-REMARCADO" : vin == "N" ? "N-NORMAL" : "NÃO DEFINIDA";
}

// The printed codes start at 1 but the index starts at 0, so enum value 0 gives "1-ACABADO".
QString condVeicToDescricao(TdfeCondicaoVeiculo condicao)
{
    return std::array{"1-ACABADO", "2-INACABADO", "3-SEMI-ACABADO"}.at(condicao);
}

QString cCorDENATRANToDescricao(const QString& cor)
{
    constexpr const char* descricoes[] = {
        "01-AMARELO", "02-AZUL",  "03-BEGE",  "04-BRANCA", "05-CINZA", "06-DOURADA", "07-GRENÁ",    "08-LARANJA",
        "09-MARROM",  "10-PRATA", "11-PRETA", "12-ROSA",   "13-ROXA",  "14-VERDE",   "15-VERMELHA", "16-FANTASIA"};
    return Descrever(descricoes, cor, "NÃO DEFINIDA");
}

// The codes have a gap between 4 and 9. The search goes by code and not by position, so 9 finds
// "9-OUTRAS" in sixth place, while 5 falls through to the undefined text.
QString tpRestToDescricao(int restricao)
{
    constexpr const char* descricoes[] = {
        "0-NÃO HÁ", "1-ALIENAÇÃO FIDUCIÁRIA", "2-RESERVA DE DOMICÍLIO", "3-RESERVA DE DOMÍNIO", "4-PENHOR DE VEÍCULOS",
        "9-OUTRAS"};
    return Descrever(descricoes, QString::number(restricao), "NÃO DEFINIDO");
}

// Here index and printed code agree, 0 with 0 and 1 with 1, as long as the enumerators keep that
// order.
QString tpArmaToDescricao(TdfeTipoArma tipo)
{
    return std::array{"0-USO PERMITIDO", "1-USO RESTRITO"}.at(tipo);
}

// Works on the vehicle's own tpComb and keeps a second wording of the fuels, without accents and
// with spaces around the hyphen. Code 2 gives "02 - GASOLINA" here but "02-GASOLINA" in
// tpCombToDescricao, so the two tables cannot be merged without changing the text that callers
// get.
QString TveicProd::CombDescricao() const
{
    constexpr const char* descricoes[] = {"01 - ALCOOL",
                                          "02 - GASOLINA",
                                          "03 - DIESEL",
                                          "04 - GASOGENIO",
                                          "05 - GAS METANO",
                                          "06 - ELETRICO/FONTE INTERNA",
                                          "07 - ELETRICO/FONTE EXTERNA",
                                          "08 - GASOL/GAS NATURAL COMBUSTIVEL",
                                          "09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
                                          "10 - DIESEL/GAS NATURAL COMBUSTIVEL",
                                          "11 - VIDE/CAMPO/OBSERVACAO",
                                          "12 - ALCOOL/GAS NATURAL VEICULAR",
                                          "13 - GASOLINA/GAS NATURAL VEICULAR",
                                          "14 - DIESEL/GAS NATURAL VEICULAR",
                                          "15 - GAS NATURAL VEICULAR",
                                          "16 - ALCOOL/GASOLINA",
                                          "17 - GASOLINA/ALCOOL/GAS NATURAL",
                                          "18 - GASOLINA/ELETRICO"};
    return Descrever(descricoes, tpComb, "");
}

} // namespace velvora::nfe
