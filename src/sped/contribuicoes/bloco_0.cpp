/*
 * Checks and writes the registers of block 0 that need more than a plain list of fields. Conferir
 * hands each condition to Geracao::Check with a message that names the register, and Escrever puts
 * the fields on the line in their fixed order. TRegistro0110 and TRegistro0111 also read registers
 * above them through Geracao::Acima, so what they write depends on values set there.
 */
#include "sped/contribuicoes/bloco_0.h"

#include "sped/validadores.h"

namespace velvora::sped::contribuicoes {

TBloco_0::TBloco_0(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistro0000>, &tipoDe<TRegistro0001>}, "0990")
{
}

void TRegistro0000::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {CNPJ});
    geracao.Check(SPEDCampoUFValido(UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {UF});
    geracao.Check(SPEDCodMunValido(COD_MUN), "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
                  {QString::number(COD_MUN)});
}

void TRegistro0000::Escrever(Linha& linha) const
{
    // NUM_REC_ANTERIOR is tied to this type of file, so a number filled in for any other type is
    // not written.
    const bool retificadora = TIPO_ESCRIT == TVEVaTipoEscrit::tpEscrRetificadora;
    linha << COD_VER << TIPO_ESCRIT << IND_SIT_ESP << SoSe(retificadora, NUM_REC_ANTERIOR) << DT_INI << DT_FIN << NOME
          << CNPJ << UF << Zeros(COD_MUN, 7) << Opcional(Zeros(SUFRAMA, 9)) << IND_NAT_PJ << IND_ATIV;
}

// The only block that starts with data.
TRegistro0001::TRegistro0001()
{
    // IND_MOV is inherited, and a constructor's initialiser list cannot name a base's member,
    // hence the assignment in the body.
    IND_MOV = TVEVaIndMov::imComDados;
}

void TRegistro0100::Conferir(const Geracao& geracao)
{
    // The two are joined so that either one is enough, and the trimming makes a text of spaces
    // count as missing.
    geracao.Check(!(CPF + CNPJ).trimmed().isEmpty(), "(0-0100) CONTADOR %s: O CNPJ/CPF é obrigatório!", {NOME});
    geracao.Check(!CRC.isEmpty(), "(0-0100) CONTADOR %s: O CRC é obrigatório!", {NOME});
    geracao.Check(SPEDCampoCPFValido(CPF), "(0-0100) CONTADOR %s: O CPF \"%s\" digitado é inválido!", {NOME, CPF});
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0100) CONTADOR %s: O CNPJ \"%s\" digitado é inválido!", {NOME, CNPJ});
    geracao.Check(SPEDCodMunValido(COD_MUN), "(0-0100) CONTADOR %s: O código do município \"%s\" digitado é inválido!",
                  {NOME, QString::number(COD_MUN)});
    geracao.Check(!NOME.isEmpty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
}

void TRegistro0110::Escrever(Linha& linha) const
{
    using enum TVEVaCodVer;
    const TVEVaCodVer versao = linha.geracao.Acima<TRegistro0000>().COD_VER;
    const bool cumulativo = COD_INC_TRIB == TVEVaCodIncTrib::codEscrOpIncCumulativo;
    // A cumulative company in version 201 leaves IND_APRO_CRED out and gives IND_REG_CUM. In
    // version 100 it gives IND_APRO_CRED, and the line ends at COD_TIPO_CONT.
    linha << COD_INC_TRIB << SoSe(!cumulativo || versao == vlVersao100, IND_APRO_CRED) << COD_TIPO_CONT;
    if (versao >= vlVersao201)
        linha << SoSe(cumulativo, IND_REG_CUM);
}

// Both fields of 0110 have to agree: a regime other than the cumulative one, and the proportional
// method. Otherwise the line is left out, even when its amounts are filled in.
bool TRegistro0111::Presente(const Geracao& geracao) const
{
    const auto& regime = geracao.Acima<TRegistro0110>();
    return regime.COD_INC_TRIB != TVEVaCodIncTrib::codEscrOpIncCumulativo &&
           regime.IND_APRO_CRED == TVEVaIndAproCred::indMetodoDeRateioProporcional;
}

void TRegistro0150::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
                  {COD_PART, NOME, CNPJ});
    geracao.Check(SPEDCampoCPFValido(CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!", {COD_PART, NOME, CPF});
    geracao.Check(!NOME.isEmpty(), "(0-0150) O nome do participante é obrigatório!");
}

void TRegistro0150::Escrever(Linha& linha) const
{
    // COD_MUN is a Brazilian municipality, so it is dropped for a participant whose COD_PAIS is
    // another country.
    linha << COD_PART << NOME << COD_PAIS << CNPJ << CPF << IE << SoSe(SPEDPaisEhBrasil(COD_PAIS), Zeros(COD_MUN, 7))
          << SUFRAMA << ENDERECO << NUM << COMPL << BAIRRO;
}

void TRegistro0200::Conferir(const Geracao& geracao)
{
    // An empty COD_GEN is accepted; only a filled one has to be valid.
    geracao.Check(COD_GEN.isEmpty() || SPEDCodGenValido(COD_GEN),
                  "(0-0200) O código do gênero \"%s\" digitado é inválido!", {COD_GEN});
}

} // namespace velvora::sped::contribuicoes
