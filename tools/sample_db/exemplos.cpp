/*
 * Holds two fixed lists of sample column values and returns either one with the caller's columns
 * joined on behind it. Both lists go through the same helper, which only appends and does not look
 * for repeated names, so a column passed in `mais` that the fixed list already has would stand in
 * the result twice.
 */
#include "sample_db/exemplos.h"

namespace velvora::amostra {
namespace {

// `colunas` is taken by value, so the insert grows a list of the helper's own.
Params Juntos(Params colunas, const Params& mais)
{
    colunas.insert(colunas.end(), mais.begin(), mais.end());
    return colunas;
}

} // namespace

Params DadosTecnicos(const Params& mais)
{
    return Juntos({{"EMPRESA", "SISTEMAS EXEMPLO LTDA"},
                   {"NR_LAUDO_TECNICO", "EXE0012016"},
                   {"CNPJ", "34238864000168"},
                   {"INSCEST", "110042490114"},
                   {"INSCMUN", "12345678"},
                   {"DENOMINACAO", "VELVORA"},
                   {"PAFECF", "velvora"},
                   {"VERSAO", "1.0"},
                   {"MD5", "0123456789ABCDEF0123456789ABCDEF"},
                   {"VERSAO_ERPAFECF", "02.03"},
                   {"CONTATO", "SUPORTE"},
                   {"ENDERECO", "RUA DOS PINHEIROS, 10"},
                   {"TELEFONE", "1130305050"}},
                  mais);
}

Params Responsavel(const Params& mais)
{
    return Juntos({{"NOME_RESP", "MÁRCIA DE ASSUNÇÃO"},
                   {"CPF_RESP", "16899535009"},
                   {"END_RESP", "RUA DAS FLORES"},
                   {"NUM_RESP", "100"},
                   {"BAIRRO_RESP", "CENTRO"},
                   {"CEP_RESP", "01001000"},
                   {"FONE_RESP", "1133334444"}},
                  mais);
}

} // namespace velvora::amostra
