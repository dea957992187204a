// The rules for every note.
#include "base/datas.h"
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/chave.h"
#include "dfe/nfe/regras/regra.h"

namespace velvora::nfe::regras {
namespace {

// Rebuilds the first 43 digits of the key from the note's fields: 2 for the state, 4 for the date,
// 14 for the emitter, 2 for the model, 3 for the series, 9 for the number, 1 for the emission type
// and 8 for the code. Series 1 and number 123 give "001" and "000000123". The 44th, the check
// digit, is not built, hence startsWith; ValidarChave tests it in a rule of its own. A `cNF` equal
// to kCodigoZero enters as eight zeros.
bool ValidarConcatChave(const TNFe& nota)
{
    const TIde& ide = nota.Ide;
    const QString campos = IntToStrZero(ide.cUF, 2) + FormatarData(OuDiaZero(ide.dEmi.date()), u"yymm") +
                           AjustarZeros(SomenteNumeros(nota.Emit.CNPJCPF), kDigitosDoCnpj) +
                           IntToStrZero(ide.modelo, 2) + IntToStrZero(ide.serie, 3) + IntToStrZero(ide.nNF, 9) +
                           ParaCodigo(ide.tpEmis) + IntToStrZero(ide.cNF == kCodigoZero ? 0 : ide.cNF, 8);
    return nota.infNFe.Chave().startsWith(campos);
}

// Abroad, the one municipality code accepted is kMunicipioExterior. The next function leaves "EX"
// out, so a place can fail one of the two but not both.
bool ExteriorComMunicipio(const TLocal& local)
{
    return local.UF == "EX" && local.cMun != kMunicipioExterior;
}

// Tested only when the municipality has a name, so a place that the note does not have, with its
// fields empty, breaks no rule.
bool MunicipioInvalido(const TLocal& local)
{
    return local.UF != "EX" && !local.xMun.isEmpty() && !ValidarMunicipio(local.cMun);
}

// Needs both a state and a code above 0 to compare; with either missing there is no conflict. "EX"
// is spared only along with its own code, so "EX" with a common municipality still goes through
// the comparison.
bool MunicipioDeOutraUF(const TLocal& local)
{
    const bool exterior = local.UF == "EX" && local.cMun == kMunicipioExterior;
    return !exterior && !local.UF.isEmpty() && local.cMun > 0 && UFDoMunicipio(local.cMun) != CodigoUF(local.UF);
}

// Judges only what has at least 14 digits once the punctuation is dropped. A CPF, with 11, passes
// here whatever its digits are.
bool CnpjInvalido(const QString& documento)
{
    return SomenteNumeros(documento).size() >= kDigitosDoCnpj && !CNPJValido(documento);
}

// The counterpart for 11 digits or fewer. An empty document has 0 and so reaches CPFValido as
// well; the carrier's rule asks Preenchido first to keep it out.
bool CpfInvalido(const QString& documento)
{
    return SomenteNumeros(documento).size() <= kDigitosDoCpf && !CPFValido(documento);
}

} // namespace

// Each row pairs a condition, true when the rule is broken, with its message. All the conditions
// are computed while the table is built, whatever the earlier ones gave, so each must cope with a
// note that already breaks another. Several rows can hold at once.
Tabela DaIdentificacao(const TNFe& nota, const Recepcao& recepcao)
{
    const TIde& ide = nota.Ide;
    const TEndereco& emitente = nota.Emit.EnderEmit;
    // Splits the series between two rules: 889 passes for a common note and breaks the rule for
    // one of these, while 890 does the reverse.
    const bool avulsa = EhUmDe(ide.procEmi, peAvulsaFisco, peAvulsaContribuinte);
    // Used in both directions: a note marked SVC sent to a normal service meets 570, and a normal
    // note sent to an SVC service meets 713.
    const bool emitidaNaSvc = EhUmDe(ide.tpEmis, teSVCAN, teSVCRS);
    return {
        {nota.infNFe.Versao < 3.1, "701-Rejeição: Versão inválida"},
        {!ValidarConcatChave(nota),
         "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"},
        {UFDoMunicipio(emitente.cMun) != recepcao.codigoUF,
         "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
        {ide.serie > 899 && ide.tpEmis != teSCAN,
         "503-Rejeição: Série utilizada fora da faixa permitida no SCAN (900-999)"},
        {recepcao.NoFuturo(ide.dEmi), "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"},
        {!ide.dEmi.isValid() || recepcao.Antigo(ide.dEmi), "228-Rejeição: Data de Emissão muito atrasada"},
        {!ValidarChave(nota.infNFe.ID), "253-Rejeição: Digito Verificador da chave de acesso composta inválida"},
        {!ValidarMunicipio(ide.cMunFG), "270-Rejeição: Código Município do Fato Gerador: dígito inválido"},
        {UFDoMunicipio(ide.cMunFG) != CodigoUF(emitente.UF),
         "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"},
        {(ide.tpEmis == teSCAN || emitidaNaSvc) && recepcao.formaEmissao == teNormal,
         "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},
        {ide.tpEmis != teSCAN && recepcao.formaEmissao == teSCAN,
         "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"},
        {EhUmDe(recepcao.formaEmissao, teSVCAN, teSVCRS) && !emitidaNaSvc,
         "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"},
        {recepcao.ambiente != ide.tpAmb,
         "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do Web Service)"},
        {!avulsa && ide.serie > 889, "266-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)"},
        {avulsa && (ide.serie < 890 || ide.serie > 899), "451-Rejeição: Processo de emissão informado inválido"},
        {avulsa && ide.tpEmis != teNormal, "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},
        {ide.tpEmis == teNormal && (!ide.xJust.isEmpty() || ide.dhCont.isValid()),
         "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"},
        {EhUmDe(ide.tpEmis, teContingencia, teFSDA, teOffLine) && ide.xJust.isEmpty(),
         "557-A Justificativa de entrada em contingência deve ser informada"},
        {recepcao.NoFuturo(ide.dhCont),
         "558-Rejeição: Data de entrada em contingência posterior a data de recebimento"},
        {recepcao.Antigo(ide.dhCont), "559-Rejeição: Data de entrada em contingência muito atrasada"},
    };
}

// Rows do not shield one another: an emitter without IE meets 229, and the empty text still goes
// to IEValida. Of the recipient's document only a CNPJ is judged, so one with fewer than 14 digits
// meets no rule in this table. The places of pickup and delivery go through the same three tests,
// each with its own messages.
Tabela DasPartes(const TNFe& nota)
{
    const TEmit& emit = nota.Emit;
    // The rules on its CPF, IE and state first ask whether the field is filled, so a note without
    // a carrier does not break them.
    const TTransporta& transportador = nota.Transp.Transporta;
    return {
        {!CNPJValido(emit.CNPJCPF), "207-Rejeição: CNPJ do emitente inválido"},
        {!ValidarMunicipio(emit.EnderEmit.cMun), "272-Rejeição: Código Município do Emitente: dígito inválido"},
        {UFDoMunicipio(emit.EnderEmit.cMun) != CodigoUF(emit.EnderEmit.UF),
         "273-Rejeição: Código Município do Emitente: difere da UF do emitente"},
        {emit.IE.isEmpty(), "229-Rejeição: IE do emitente não informada"},
        {!IEValida(emit.IE, emit.EnderEmit.UF), "209-Rejeição: IE do emitente inválida "},
        {CnpjInvalido(nota.Dest.CNPJCPF), "208-Rejeição: CNPJ do destinatário inválido"},
        {ExteriorComMunicipio(nota.Retirada),
         "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\""},
        {MunicipioInvalido(nota.Retirada), "276-Rejeição: Código Município do Local de Retirada: dígito inválido"},
        {MunicipioDeOutraUF(nota.Retirada),
         "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"},
        {ExteriorComMunicipio(nota.Entrega),
         "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\""},
        {MunicipioInvalido(nota.Entrega), "278-Rejeição: Código Município do Local de Entrega: dígito inválido"},
        {MunicipioDeOutraUF(nota.Entrega),
         "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"},
        {CnpjInvalido(transportador.CNPJCPF), "542-Rejeição: CNPJ do Transportador inválido"},
        {Preenchido(transportador.CNPJCPF) && CpfInvalido(transportador.CNPJCPF),
         "543-Rejeição: CPF do Transportador inválido"},
        {Preenchido(transportador.IE) && !Preenchido(transportador.UF),
         "559-Rejeição: UF do Transportador não informada"},
        {Preenchido(transportador.IE) && !IEValida(transportador.IE, transportador.UF),
         "544-Rejeição: IE do Transportador inválida"},
    };
}

// Judges one authorised document at a time. The two rows part at 11 digits, so at most one of them
// can hold.
Tabela DoAutorizado(const TautXML& autorizado)
{
    // The CNPJ row counts the digits itself instead of using CnpjInvalido, which passes over 12 or
    // 13 digits; here such a document is tested as a CNPJ.
    const QString& documento = autorizado.CNPJCPF;
    return {
        {CpfInvalido(documento), "325-Rejeição: CPF autorizado para download inválido"},
        {SomenteNumeros(documento).size() > kDigitosDoCpf && !CNPJValido(documento),
         "323-Rejeição: CNPJ autorizado para download inválido"},
    };
}

} // namespace velvora::nfe::regras
