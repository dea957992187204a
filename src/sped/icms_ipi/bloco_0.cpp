#include "sped/icms_ipi/bloco_0.h"

#include "base/datas.h"
#include "sped/validadores.h"

namespace velvora::sped::icms_ipi {

TBloco_0::TBloco_0(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistro0000>, &tipoDe<TRegistro0001>}, "0990")
{
}

void TRegistro0000::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {CNPJ});
    geracao.Check(SPEDCampoCPFValido(CPF), "(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!", {CPF});
    geracao.Check(SPEDCampoUFValido(UF), "(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!", {UF});
    geracao.Check(SPEDCampoIEValido(IE, UF), "(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!",
                  {IE});
    geracao.Check(SPEDCodMunValido(COD_MUN), "(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!",
                  {QString::number(COD_MUN)});
}

void TRegistro0005::Conferir(const Geracao& geracao)
{
    const QString& uf = geracao.Acima<TRegistro0000>().UF;
    geracao.Check(
        SPEDCampoCEPValido(CEP, uf),
        "(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade de federação \"%s\"!",
        {FANTASIA, CEP, uf});
}

void TRegistro0015::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoUFValido(UF_ST), "(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!",
                  {UF_ST});
    geracao.Check(SPEDCampoIEValido(IE_ST, UF_ST),
                  "(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!", {IE_ST});
}

void TRegistro0100::Conferir(const Geracao& geracao)
{
    geracao.Check(SPEDCampoCPFValido(CPF), "(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!", {NOME, CPF});
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!", {NOME, CNPJ});
    geracao.Check(SPEDCodMunValido(COD_MUN), "(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!",
                  {NOME, QString::number(COD_MUN)});
    geracao.Check(!NOME.isEmpty(), "(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!");
}

void TRegistro0150::Conferir(const Geracao& geracao)
{
    const QString documento = CNPJ + CPF;
    geracao.Check(SPEDCampoCNPJValido(CNPJ), "(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!",
                  {COD_PART, NOME, CNPJ});
    geracao.Check(SPEDCampoCPFValido(CPF), "(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!", {COD_PART, NOME, CPF});
    geracao.Check(!NOME.isEmpty(), "(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!", {documento});
    geracao.Check(!ENDERECO.isEmpty(), "(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!",
                  {COD_PART, NOME, documento});
}

void TRegistro0150::Escrever(Linha& linha) const
{
    linha << COD_PART << NOME << COD_PAIS << CNPJ << CPF << IE << SoSe(SPEDPaisEhBrasil(COD_PAIS), Zeros(COD_MUN, 7))
          << SUFRAMA << ENDERECO << NUM << COMPL << BAIRRO;
}

void TRegistro0175::Conferir(const Geracao& geracao)
{
    geracao.Check(
        geracao.NoPeriodo(DT_ALT),
        "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve estar no intervalo de: %s a %s!",
        {FormatarData(geracao.DT_INI), FormatarData(geracao.DT_FIN)});
}

void TRegistro0200::Conferir(const Geracao& geracao)
{
    if (COD_GEN.isEmpty())
        return;
    COD_GEN = COD_GEN.Texto().rightJustified(2, '0');
    geracao.Check(SPEDCodGenValido(COD_GEN), "(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s",
                  {COD_GEN, COD_BARRA, DESCR_ITEM});
}

void TRegistro0200::Escrever(Linha& linha) const
{
    linha << COD_ITEM << DESCR_ITEM << COD_BARRA << COD_ANT_ITEM << UNID_INV << TIPO_ITEM << COD_NCM << EX_IPI
          << COD_GEN << COD_LST << Valor(ALIQ_ICMS);
    if (linha.geracao.DT_INI >= QDate(2017, 1, 1))
        linha << CEST;
}

void TRegistro0500::Conferir(const Geracao& geracao)
{
    const QString naturezas = "01,02,03,04,05,09,10,99";
    geracao.Check(!COD_NAT_CC.isEmpty() && naturezas.contains(COD_NAT_CC),
                  "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!", {COD_NAT_CC});
    geracao.Check(IND_CTA == "S" || IND_CTA == "A",
                  "(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!", {IND_CTA});
}

} // namespace velvora::sped::icms_ipi
