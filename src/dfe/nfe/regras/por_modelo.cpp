// The rules that hold for the NFC-e alone, and those for the NF-e alone.
#include "base/texto.h"
#include "base/uf.h"
#include "dfe/nfe/regras/regra.h"

namespace velvora::nfe::regras {
namespace {

// Received at 10:00:00, a note issued at 9:55:00 still passes and one issued at 9:54:59 is late.
constexpr int kAtrasoDaNFCe = 5 * 60; ///< seconds
constexpr const char* kUFSemContingenciaOffLine = "SP";
constexpr const char* kUFSemEntregaADomicilio = "XX"; ///< So far none refuses it.

// Tries the number in both kinds of reference. An empty one means that the kind is not used, not
// that it differs, so a reference with neither number never breaks rule 269. The texts are
// compared as they stand, so both sides must be written in the same form.
bool ReferenciaDeOutroCnpj(const TNFref& referencia, const QString& cnpj)
{
    const auto difere = [&](const QString& outro) { return !outro.isEmpty() && outro != cnpj; };
    return difere(referencia.RefNF.CNPJ) || difere(referencia.RefNFP.CNPJCPF);
}

// Takes nNF as the sign that a group is filled: at 0 the group is passed over, whatever its cUF
// holds. The state comes in as letters and cUF is its number, hence the conversion before the
// comparison.
bool ReferenciaDeOutraUF(const TNFref& referencia, const QString& uf)
{
    // The parameter is generic because RefNF and RefNFP are different types that share only the
    // names nNF and cUF here.
    const auto difere = [&](const auto& outra) { return outra.nNF > 0 && outra.cUF != CodigoUF(uf); };
    return difere(referencia.RefNF) || difere(referencia.RefNFP);
}

} // namespace

// Does not look at the model itself; PreverRejeicoes calls it for an NFC-e alone. Every condition
// is worked out while the table is built, so a row cannot count on an earlier one having passed
// and must guard its own access to lists. The messages are literals, so the table may outlive both
// arguments.
Tabela DaNFCe(const TNFe& nota, const Recepcao& recepcao)
{
    const TIde& ide = nota.Ide;
    const TTransp& transp = nota.Transp;
    const TTransporta& transportador = transp.Transporta;
    // One amount above zero, or a CFOP alone, is enough to break 755. A field added to this group
    // has to join that row, or it would go unnoticed.
    const TretTransp& retencao = transp.retTransp;
    // Row 760 refuses billing in whatever form it comes: an invoice number, an amount above zero
    // or a single entry in Dup.
    const TFat& fatura = nota.Cobr.Fat;
    const QString& uf = nota.Emit.EnderEmit.UF;
    // Home delivery turns several rows round. Without it, freight (753) and carrier data (754) are
    // refused; with it both are allowed, but the delivery street (787) and the carrier's number
    // and name (786) become compulsory. Row 786 calls Preenchido twice because one call with both
    // texts is true as soon as either is filled, so a name without a number would pass.
    const bool aDomicilio = ide.indPres == pcEntregaDomicilio;
    // Lateness counts only with the forms of emission that row 704 lists. A note issued off-line
    // reaches the authority later by nature and is not held to the five minutes.
    const bool atrasada = ide.dEmi < recepcao.agora.addSecs(-kAtrasoDaNFCe);
    return {
        {atrasada && EhUmDe(ide.tpEmis, teNormal, teSCAN, teSVCAN, teSVCRS),
         "704-Rejeição: NFC-e com Data-Hora de emissão atrasada"},
        {ide.dSaiEnt.isValid(), "705-Rejeição: NFC-e com data de entrada/saída"},
        {ide.tpNF == tnEntrada, "706-Rejeição: NFC-e para operação de entrada"},
        {ide.idDest != doInterna, "707-NFC-e para operação interestadual ou com o exterior"},
        {!EhUmDe(ide.tpImp, tiNFCe, tiMsgEletronica, tiNFCeA4), "709-Rejeição: NFC-e com formato de DANFE inválido"},
        {ide.tpEmis == teOffLine && uf == kUFSemContingenciaOffLine, "712-Rejeição: NF-e com contingência off-line"},
        {ide.tpEmis == teSCAN, "782-Rejeição: NFC-e não é autorizada pelo SCAN"},
        {EhUmDe(ide.tpEmis, teSVCAN, teSVCRS), "783-Rejeição: NFC-e não é autorizada pela SVC"},
        {ide.finNFe != fnNormal, "715-Rejeição: Rejeição: NFC-e com finalidade inválida"},
        {ide.indFinal == cfNao, "716-Rejeição: NFC-e em operação não destinada a consumidor final"},
        {ide.indPres != pcPresencial && !aDomicilio, "717-Rejeição: NFC-e em operação não presencial"},
        {aDomicilio && uf == kUFSemEntregaADomicilio,
         "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"},
        {!ide.NFref.empty(), "708-Rejeição: NFC-e não pode referenciar documento fiscal"},
        {Preenchido(nota.Emit.IEST), "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"},
        {aDomicilio && !Preenchido(nota.Entrega.xLgr),
         "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"},
        {nota.Dest.indIEDest != inNaoContribuinte, "789-Rejeição: NFC-e para destinatário contribuinte de ICMS"},
        {Preenchido(nota.Dest.IE), "729-Rejeição: NFC-e com informação da IE do destinatário"},
        {Preenchido(nota.Dest.ISUF), "730-Rejeição: NFC-e com Inscrição Suframa"},
        {transp.modFrete != mfSemFrete && !aDomicilio, "753-Rejeição: NFC-e com Frete"},
        {!aDomicilio && Preenchido(transportador.CNPJCPF, transportador.xNome, transportador.IE, transportador.xEnder,
                                   transportador.xMun, transportador.UF),
         "754-Rejeição: NFC-e com dados do Transportador"},
        {aDomicilio && !(Preenchido(transportador.CNPJCPF) && Preenchido(transportador.xNome)),
         "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"},
        {Positivo(retencao.vServ, retencao.vBCRet, retencao.pICMSRet, retencao.vICMSRet, retencao.cMunFG) ||
             Preenchido(retencao.CFOP),
         "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"},
        {Preenchido(transp.veicTransp.placa, transp.veicTransp.UF, transp.veicTransp.RNTC),
         "756-Rejeição: NFC-e com dados do veículo de Transporte"},
        {!transp.Reboque.empty(), "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"},
        {Preenchido(transp.vagao), "758-Rejeição: NFC-e com dados do Vagão de Transporte"},
        {Preenchido(transp.balsa), "759-Rejeição: NFC-e com dados da Balsa de Transporte"},
        {Preenchido(fatura.nFat) || Positivo(fatura.vOrig, fatura.vDesc, fatura.vLiq) || !nota.Cobr.Dup.empty(),
         "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"},
        {nota.pag.empty(), "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"},
        {Preenchido(nota.compra.xNEmp, nota.compra.xPed, nota.compra.xCont),
         "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"},
        {Preenchido(nota.cana.safra, nota.cana.ref) || !nota.cana.fordia.empty() || !nota.cana.deduc.empty(),
         "763-Rejeição: NFC-e com dados de aquisição de Cana"},
    };
}

// Leaves the model to its caller, as DaNFCe does. Some rows mirror that table: payments are
// compulsory there (769) and refused here (768).
Tabela DaNFe(const TNFe& nota, const Recepcao& recepcao)
{
    const TIde& ide = nota.Ide;
    const TDest& dest = nota.Dest;
    const QString& ufDeOrigem = nota.Emit.EnderEmit.UF;
    // The destination has to agree with idDest. From SP, an interstate operation to SP breaks 772
    // and one to EX breaks 771, while an internal one to RJ breaks 773 unless the buyer is
    // present. Row 509 looks at the EX alone, whatever idDest says.
    const QString& ufDeDestino = dest.EnderDest.UF;
    // From one digit up to kDigitosDoCpf the number is held to the CPF check of row 237. An empty
    // or longer one leaves that row alone.
    const qsizetype digitosDoDestinatario = SomenteNumeros(dest.CNPJCPF).size();
    const bool complementar = ide.finNFe == fnComplementar;
    // Guards front() in rows 269 and 678, which would be undefined on an empty list. With no
    // reference only 254 fires and with two only 255, so neither case is also compared with the
    // issuer.
    const bool complementaUma = complementar && ide.NFref.size() == 1;
    // NoFuturo allows no margin, so the exit date is first moved back by kPrazo: with agora on day
    // 100, an exit on day 130 becomes day 100 and passes, and one on day 131 becomes 101 and
    // breaks 504. An absent date stays invalid through addDays and breaks none of the three date
    // rows.
    return {
        {recepcao.NoFuturo(ide.dSaiEnt.addDays(-Recepcao::kPrazo)),
         "504-Rejeição: Data de Entrada/Saída posterior ao permitido"},
        {recepcao.Antigo(ide.dSaiEnt), "505-Rejeição: Data de Entrada/Saída anterior ao permitido"},
        {ide.dSaiEnt.isValid() && ide.dSaiEnt < ide.dEmi, "506-Rejeição: Data de Saída menor que a Data de Emissão"},
        {EhUmDe(ide.tpImp, tiNFCe, tiMsgEletronica), "710-Rejeição: NF-e com formato de DANFE inválido"},
        {ide.tpEmis == teOffLine, "711-Rejeição: NF-e com contingência off-line"},
        {complementar && ide.NFref.empty(), "254-Rejeição: NF-e complementar não possui NF referenciada"},
        {complementar && ide.NFref.size() > 1, "255-Rejeição: NF-e complementar possui mais de uma NF referenciada"},
        {complementaUma && ReferenciaDeOutroCnpj(ide.NFref.front(), nota.Emit.CNPJCPF),
         "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},
        {complementaUma && ReferenciaDeOutraUF(ide.NFref.front(), ufDeOrigem),
         "678-Rejeição: NF referenciada com UF diferente da NF-e complementar"},
        {ide.finNFe == fnDevolucao && ide.NFref.empty(), "321-Rejeição: NF-e devolução não possui NF referenciada"},
        {ide.indPres == pcEntregaDomicilio, "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},
        {digitosDoDestinatario > 0 && digitosDoDestinatario <= kDigitosDoCpf && !CPFValido(dest.CNPJCPF),
         "237-Rejeição: CPF do destinatário inválido"},
        {ide.idDest == doInterestadual && !Preenchido(dest.CNPJCPF),
         "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"},
        {ide.idDest == doInterna && Preenchido(dest.idEstrangeiro) && ide.indFinal != cfConsumidorFinal,
         "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},
        {!Preenchido(dest.xNome), "724-Rejeição: NF-e sem o nome do destinatário"},
        {!Preenchido(dest.EnderDest.xLgr), "726-Rejeição: NF-e sem a informação de endereço do destinatário"},
        {ufDeDestino == "EX" && dest.EnderDest.cMun != kMunicipioExterior,
         "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"},
        {ide.idDest == doExterior && ufDeDestino != "EX", "727-Rejeição: Operação com Exterior e UF diferente de EX"},
        {ide.idDest == doInterestadual && ufDeDestino == "EX",
         "771-Rejeição: Operação Interestadual e UF de destino com EX"},
        {ide.idDest == doInterestadual && ufDeDestino == ufDeOrigem,
         "772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},
        {ide.idDest == doInterna && ufDeDestino != ufDeOrigem && ide.indPres != pcPresencial,
         "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"},
        {ide.idDest == doExterior && dest.indIEDest != inNaoContribuinte,
         "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},
        {!nota.pag.empty(), "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"},
    };
}

} // namespace velvora::nfe::regras
