// An item's ICMS. Each tax situation writes a group of its own with some of the fields below;
// the reader takes them all, whatever the group is called.
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

// How a number is formatted. The first two are left to the layout's methods of the same names; the
// third fixes two decimal places and at most five characters, as in "12.50".
enum class Forma { Dinheiro, Aliquota, AliquotaDeDuasCasas };

// Ties a tag to a member of TICMS, so that one description serves for reading and for writing.
// Only Currency members fit; codes and texts have methods of their own in GrupoICMS.
struct CampoICMS {
    QByteArrayView id;
    Tags tag;
    Currency TICMS::*membro;
    Forma forma;
    QByteArrayView rotulo;
};

using enum Forma;

// These constants share their names with the members of TICMS. Inside GrupoICMS a plain vBC is the
// description of the field, whereas icms_.vBC is the amount in the note.
constexpr CampoICMS pRedBC{"N14", "pRedBC", &TICMS::pRedBC, Aliquota, "Redução da base"};
constexpr CampoICMS vBC{"N15", "vBC", &TICMS::vBC, Dinheiro, "Base do ICMS"};
constexpr CampoICMS pICMS{"N16", "pICMS", &TICMS::pICMS, Aliquota, "Alíquota do ICMS"};
constexpr CampoICMS vICMSOp{"N16a", "vICMSOp", &TICMS::vICMSOp, Dinheiro, "ICMS da operação"};
constexpr CampoICMS pDif{"N16b", "pDif", &TICMS::pDif, Aliquota, "Percentual do diferimento"};
constexpr CampoICMS vICMSDif{"N16c", "vICMSDif", &TICMS::vICMSDif, Dinheiro, "ICMS diferido"};
constexpr CampoICMS vICMS{"N17", "vICMS", &TICMS::vICMS, Dinheiro, "Valor do ICMS"};
constexpr CampoICMS vBCFCP{"N17a", "vBCFCP", &TICMS::vBCFCP, Dinheiro, "Base do FCP"};
constexpr CampoICMS pFCP{"N17b", "pFCP", &TICMS::pFCP, Aliquota, "Percentual do FCP"};
constexpr CampoICMS vFCP{"N17c", "vFCP", &TICMS::vFCP, Dinheiro, "Valor do FCP"};
constexpr CampoICMS pMVAST{"N19", "pMVAST", &TICMS::pMVAST, Aliquota, "Margem de valor agregado"};
constexpr CampoICMS pRedBCST{"N20", "pRedBCST", &TICMS::pRedBCST, Aliquota, "Redução da base do ST"};
constexpr CampoICMS vBCST{"N21", "vBCST", &TICMS::vBCST, Dinheiro, "Base do ICMS ST"};
constexpr CampoICMS pICMSST{"N22", "pICMSST", &TICMS::pICMSST, Aliquota, "Alíquota do ICMS ST"};
constexpr CampoICMS vICMSST{"N23", "vICMSST", &TICMS::vICMSST, Dinheiro, "Valor do ICMS ST"};
constexpr CampoICMS vBCFCPST{"N23a", "vBCFCPST", &TICMS::vBCFCPST, Dinheiro, "Base do FCP ST"};
constexpr CampoICMS pFCPST{"N23b", "pFCPST", &TICMS::pFCPST, Aliquota, "Percentual do FCP ST"};
constexpr CampoICMS vFCPST{"N23d", "vFCPST", &TICMS::vFCPST, Dinheiro, "Valor do FCP ST"};
constexpr CampoICMS pBCOp{"N25", "pBCOp", &TICMS::pBCOp, Aliquota, "Base da operação própria"};
constexpr CampoICMS vBCSTRet{"N26", "vBCSTRet", &TICMS::vBCSTRet, Dinheiro, "Base do ST retido"};
constexpr CampoICMS vICMSSTRet{"N27", "vICMSSTRet", &TICMS::vICMSSTRet, Dinheiro, "ICMS ST retido"};
constexpr CampoICMS vICMSDeson{"N27a", "vICMSDeson", &TICMS::vICMSDeson, Dinheiro, "ICMS desonerado"};
constexpr CampoICMS vBCFCPSTRet{"N27a", "vBCFCPSTRet", &TICMS::vBCFCPSTRet, Dinheiro, "Base do FCP retido"};
constexpr CampoICMS pFCPSTRet{"N27b", "pFCPSTRet", &TICMS::pFCPSTRet, Aliquota, "Percentual do FCP retido"};
constexpr CampoICMS vFCPSTRet{"N27d", "vFCPSTRet", &TICMS::vFCPSTRet, Dinheiro, "Valor do FCP retido"};
constexpr CampoICMS pST{"N27e", "pST", &TICMS::pST, Aliquota, "Alíquota suportada pelo consumidor"};
constexpr CampoICMS pCredSN{"N29", "pCredSN", &TICMS::pCredSN, Aliquota, "Alíquota do crédito"};
constexpr CampoICMS vCredICMSSN{"N30", "vCredICMSSN", &TICMS::vCredICMSSN, Dinheiro, "Valor do crédito"};
constexpr CampoICMS vBCSTDest{"N31", "vBCSTDest", &TICMS::vBCSTDest, Dinheiro, "Base do ST da UF de destino"};
constexpr CampoICMS vICMSSTDest{"N32", "vICMSSTDest", &TICMS::vICMSSTDest, Dinheiro, "ICMS ST da UF de destino"};

// Takes the field by value and returns a changed copy, so the shared constant keeps its usual
// format for the other groups.
constexpr CampoICMS ComDuasCasas(CampoICMS campo)
{
    campo.forma = AliquotaDeDuasCasas;
    return campo;
}

// The same tag has another id in some groups: vICMSDeson is N27a in general but N13a in the exempt
// group.
constexpr CampoICMS ComID(QByteArrayView id, CampoICMS campo)
{
    campo.id = id;
    return campo;
}

/// The groups of the choice inside ICMS, one for each tax situation.
constexpr std::array kGruposDoICMS{"ICMS00",    "ICMS10",    "ICMS20",    "ICMS30",    "ICMS40",   "ICMS51",
                                   "ICMS60",    "ICMS70",    "ICMS90",    "ICMSPart",  "ICMSST",   "ICMSSN101",
                                   "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900"};

// Describes one item's ICMS in one of three ways: Ler takes whatever group is present, and the two
// Escrever methods choose a group from the CST or the CSOSN. The choice of fields is a sequence of
// short stretches such as Substituicao, which end in Descrever. Both reading and writing under the
// normal regime may refine the CST kept in the item.
class GrupoICMS {
public:
    GrupoICMS(const LeiauteNFe& xml, TICMS& icms) : xml_(xml), icms_(icms) {}

    /// The group of the choice that the item has.
    void Ler()
    {
        xml_.Escolha(kGruposDoICMS, [&] { LerCampos(); });
    }

private:
    void LerCampos()
    {
        Origem();
        Situacao();
        SituacaoNoSimples();
        Modalidade();
        ModalidadeST();
        UFDoST();
        MotivoDaDesoneracao("N28");
        // No group has the whole list, so in reading each of these numbers is optional.
        SeHouver({pRedBC,    vBC,    pICMS,   vICMSOp,     pDif,       vICMSDif,   vICMS,       vBCFCP,
                  pFCP,      vFCP,   pMVAST,  pRedBCST,    vBCST,      pICMSST,    vICMSST,     vBCFCPST,
                  pFCPST,    vFCPST, pBCOp,   vBCSTRet,    vICMSSTRet, vICMSDeson, vBCFCPSTRet, pFCPSTRet,
                  vFCPSTRet, pST,    pCredSN, vCredICMSSN, vBCSTDest,  vICMSSTDest});
        // The effective base and rate of a situation whose tax was withheld before, which the model does not keep.
        for (const char* tag : {"pRedBCEfet", "vBCEfet", "pICMSEfet", "vICMSEfet"})
            xml_.ConhecerNoTipo(tag);
        // The group of passed-on tax bears the CST of the plain group, 41 or 60.
        const bool repasse = xml_.GrupoLido().Nome() == "ICMSST";
        // Needs the CST and UFST read above. A CST of 10 with a UFST becomes cstPart10, and 41
        // inside ICMSST becomes cstRep41. AjustarCSTICMS leaves 60 alone, so the next step deals
        // with it.
        AjustarCSTICMS(!icms_.UFST.isEmpty(), repasse);
        if (icms_.CST == cst60 && repasse)
            icms_.CST = cstRep60;
    }

public:
    // Refines the CST first, because the group's name, its id and its fields all depend on it. The
    // refined value stays in the note after writing.
    void EscreverRegimeNormal()
    {
        // One nonzero amount is enough: a CST of 41 with vBCSTRet = 100 becomes cstRep41 and is
        // written as ICMSST, while without such an amount it goes to ICMS40.
        const bool repasse =
            icms_.vBCSTRet != 0 || icms_.vICMSSTRet != 0 || icms_.vBCSTDest != 0 || icms_.vICMSSTDest != 0;
        AjustarCSTICMS(!icms_.UFST.isEmpty() || icms_.pBCOp != 0, repasse);
        // ICMS60 has a place for the tax withheld before, so only the destination's share makes it ICMSST.
        if (icms_.CST == cst60 && Algum({icms_.vBCSTDest, icms_.vICMSSTDest}) && xml_.Versao() >= 4)
            icms_.CST = cstRep60;

        xml_.Grupo(QByteArray("ICMS") + SufixoGrupoICMS(), QByteArray("N") + CSTICMSToStrTagPos(icms_.CST), [&] {
            Origem();
            Situacao();
            CamposDoCST();
        });
    }

    void EscreverSimplesNacional()
    {
        xml_.Grupo(QByteArray("ICMSSN") + CSOSNToStrID(icms_.CSOSN), QByteArray("N") + CSOSNToStrTagPos(icms_.CSOSN),
                   [&] {
                       Origem();
                       SituacaoNoSimples();
                       CamposDoCSOSN();
                   });
    }

private:
    /// The groups of shared and of passed-on tax carry the same CST as the plain ones.
    void AjustarCSTICMS(bool partilha, bool repasse)
    {
        // The refined values match none of these tests, so a second run changes nothing. Nor does
        // it turn cstPart10 back into cst10 if the UFST is cleared in between.
        if (icms_.CST == cst10 && partilha)
            icms_.CST = cstPart10;
        else if (icms_.CST == cst90 && partilha)
            icms_.CST = cstPart90;
        else if (icms_.CST == cst41 && repasse)
            icms_.CST = cstRep41;
    }

    const char* SufixoGrupoICMS() const
    {
        // Situations 41 and 50 share the group of 40, which itself goes through the default case.
        // The two shared situations meet in ICMSPart.
        switch (icms_.CST) {
        case cst41:
        case cst50: return "40";
        case cstPart10:
        case cstPart90: return "Part";
        case cstRep41: return "ST";
        case cstRep60: return xml_.Versao() >= 4 ? "ST" : "60";
        case cstICMSOutraUF:
        case cstICMSSN: return "";
        default: return ParaCodigo(icms_.CST);
        }
    }

    void CamposDoCST()
    {
        // The order of the calls in each case is the order of the elements in the group, so they
        // cannot be swapped freely.
        switch (icms_.CST) {
        case cst00:
            ProprioIntegral();
            // Unlike the cases 10, 20, 70 and 90, this one passes no vBCFCP: the FCP has no base
            // of its own in ICMS00.
            Desde400({pFCP, vFCP});
            break;
        case cst10:
            ProprioIntegral();
            Desde400({vBCFCP, pFCP, vFCP});
            Substituicao();
            break;
        case cstPart10:
            // In the shared group of 10 the reduction has two decimal places, while in that of 90
            // it is the margin. Neither takes the FCP of the substitution.
            ProprioComReducaoOpcional(ComDuasCasas(pRedBC));
            Substituicao(pMVAST, SemFCP);
            Partilha();
            break;
        case cst20:
            ProprioReduzido();
            Desde400({vBCFCP, pFCP, vFCP});
            Desoneracao();
            break;
        case cst30:
            Substituicao();
            Desoneracao();
            break;
        case cst40:
        case cst41:
        case cst50: Isento(); break;
        case cst51: Diferido(); break;
        // Before layout 2.00 the group holds vBCST and vICMSST, and both are obligatory; later
        // layouts use the fields of the tax withheld.
        case cst60: xml_.Versao() < 2 ? Sempre({vBCST, vICMSST}) : Retido(); break;
        case cst70:
            ProprioReduzido();
            Desde400({vBCFCP, pFCP, vFCP});
            Substituicao();
            // The relief starts at version 3.0 here, whereas 20, 30 and 90 use the default of 3.1.
            Desoneracao(3.0);
            break;
        case cst90:
            Outros();
            Desoneracao();
            break;
        case cstPart90:
            ProprioComReducaoOpcional(pRedBC);
            Substituicao(ComDuasCasas(pMVAST), SemFCP);
            Partilha();
            break;
        case cstRep41:
        case cstRep60: Sempre({vBCSTRet, vICMSSTRet, vBCSTDest, vICMSSTDest}); break;
        default: break;
        }
    }

    void CamposDoCSOSN()
    {
        // A CSOSN without a case, such as 102, writes only the origin and the situation.
        switch (icms_.CSOSN) {
        case csosn101: Sempre({pCredSN, vCredICMSSN}); break;
        case csosn201:
            Substituicao();
            // The credit follows the substitution in this group; csosn202 and csosn203 have the
            // same substitution without the credit.
            Sempre({pCredSN, vCredICMSSN});
            break;
        case csosn202:
        case csosn203: Substituicao(); break;
        case csosn500: Retido(); break;
        case csosn900:
            // In 900 the own tax, the substitution and the credit are independent blocks. A base
            // or an amount brings in the own tax, but a pICMS alone does not.
            if (Algum({icms_.vBC, icms_.vICMS}))
                ProprioComReducaoOpcional(pRedBC);
            SubstituicaoSeHouver(pMVAST);
            if (Algum({icms_.pCredSN, icms_.vCredICMSSN}))
                Sempre({pCredSN, vCredICMSSN});
            break;
        default: break;
        }
    }

    // The stretches that the groups are made of.

    void ProprioIntegral()
    {
        Modalidade();
        Sempre({vBC, pICMS, vICMS});
    }

    void ProprioReduzido()
    {
        // Here the reduction is obligatory and stands before the base.
        Modalidade();
        Sempre({pRedBC, vBC, pICMS, vICMS});
    }

    void ProprioComReducaoOpcional(const CampoICMS& reducao)
    {
        Modalidade();
        Sempre({vBC});
        // The reduction stands after the base here, the reverse of ProprioReduzido, so the two
        // methods cannot be merged with a mere change from obligatory to optional.
        SeHouver({reducao});
        Sempre({pICMS, vICMS});
    }

    enum ComFCP { ComFCPST, SemFCP };

    // The margin is a parameter because one group needs it with two decimal places. The margin and
    // the reduction may be missing; base, rate and amount are obligatory.
    void Substituicao(const CampoICMS& margem = pMVAST, ComFCP fcp = ComFCPST)
    {
        ModalidadeST();
        SeHouver({margem, pRedBCST});
        Sempre({vBCST, pICMSST, vICMSST});
        if (fcp == ComFCPST)
            Desde400({vBCFCPST, pFCPST, vFCPST});
    }

    /// The FCP of the substitution has no place of its own outside the substitution.
    void SubstituicaoSeHouver(const CampoICMS& margem)
    {
        // Only the base and the amount are tested, so a margin or rate left over in the item does
        // not create a substitution.
        if (Algum({icms_.vBCST, icms_.vICMSST}))
            Substituicao(margem);
    }

    void Isento()
    {
        // Two layouts of the exempt group. From 3.10 the relieved tax has its own field, followed
        // by the reason: vICMSDeson = 12 writes both, and zero writes neither. Earlier, vICMS
        // carries the relieved amount, and its reason has a single character.
        if (xml_.Versao() >= 3.1) {
            if (icms_.vICMSDeson > 0) {
                Sempre({ComID("N13a", vICMSDeson)});
                MotivoDaDesoneracao("N13b");
            }
            return;
        }
        SeHouver({vICMS});
        if (icms_.vICMS > 0)
            MotivoDaDesoneracao("N28", 1);
    }

    void Diferido()
    {
        Modalidade();
        SeHouver({pRedBC, vBC, pICMS, vICMSOp, pDif, vICMSDif});
        // A full deferral leaves nothing to pay but must still say so: with pDif = 100 and vICMS =
        // 0, vICMS is obligatory. Without a rate and a deferral percentage it stays optional.
        Descrever({vICMS}, ObrigatorioSe(icms_.pICMS != 0 || icms_.pDif != 0));
        Desde400({vBCFCP, pFCP, vFCP});
    }

    /// From layout 4.00 the rate that the consumer bore stands between the base and the tax withheld.
    void Retido()
    {
        if (xml_.Versao() < 4) {
            if (Algum({icms_.vBCSTRet, icms_.vICMSSTRet}))
                Sempre({vBCSTRet, vICMSSTRet});
            return;
        }
        // The withheld tax and its FCP are separate sets. With vBCSTRet = 100, pST = 0 and
        // vICMSSTRet = 18, the first is passed whole, including the zero rate, and the second is
        // left out if its three values are zero.
        Conjunto({vBCSTRet, pST, vICMSSTRet});
        Conjunto({vBCFCPSTRet, pFCPSTRet, vFCPSTRet});
    }

    /// The FCP of the operation belongs to the operation's own ICMS.
    void Outros()
    {
        // Without a base or an amount of own tax, the FCP is dropped along with it, even if the
        // item has FCP values.
        if (Algum({icms_.vBC, icms_.vICMS})) {
            ProprioComReducaoOpcional(pRedBC);
            Desde400({vBCFCP, pFCP, vFCP});
        }
        SubstituicaoSeHouver(ComDuasCasas(pMVAST));
    }

    void Partilha()
    {
        Sempre({pBCOp});
        UFDoST();
    }

    void Desoneracao(double desde = 3.1)
    {
        // The amount and its reason go together: an amount of zero suppresses the reason as well.
        if (xml_.Versao() >= desde && icms_.vICMSDeson > 0) {
            Sempre({vICMSDeson});
            MotivoDaDesoneracao("N28");
        }
    }

    // The fields that are no numbers.

    void Origem() { xml_.Codigo("N11", "orig", icms_.orig, "Origem da mercadoria"); }
    void Situacao() { xml_.Codigo("N12", "CST", icms_.CST, "Situação tributária", 2); }
    void SituacaoNoSimples() { xml_.Codigo("N12a", "CSOSN", icms_.CSOSN, "Situação no Simples Nacional", 3); }
    void Modalidade() { xml_.Codigo("N13", "modBC", icms_.modBC, "Modalidade da base"); }
    void ModalidadeST() { xml_.Codigo("N18", "modBCST", icms_.modBCST, "Modalidade da base do ST"); }
    void UFDoST() { xml_.Campo(tcStr, "N24", "UFST", 2, 2, Obrigatorio, icms_.UFST, "UF a que é devido o ST"); }
    // The reason is obligatory wherever this is called, so callers first make sure that there is
    // relief. The size is 1 only for the exempt group of the layouts before 3.10.
    void MotivoDaDesoneracao(const char* id, int tamanho = 2)
    {
        xml_.Campo(tcStr, id, "motDesICMS", 1, tamanho, Obrigatorio, icms_.motDesICMS, "Motivo da desoneração");
    }

    using Campos = std::initializer_list<CampoICMS>;

    void Sempre(Campos campos) { Descrever(campos, Obrigatorio); }
    void SeHouver(Campos campos) { Descrever(campos, Opcional); }
    /// A set of fields that the schema takes whole or not at all, such as a base, a rate and a value of FCP.
    void Conjunto(Campos campos)
    {
        // One nonzero value brings in the whole set. With pFCP = 2 and the base and amount at
        // zero, the three are still passed as obligatory.
        const bool algum =
            std::ranges::any_of(campos, [&](const CampoICMS& campo) { return icms_.*campo.membro != 0; });
        if (algum)
            Sempre(campos);
    }

    // The FCP fields came with layout 4.00; in an older note their values are passed over without
    // an alert from here.
    void Desde400(Campos campos)
    {
        if (xml_.Versao() >= 4)
            Conjunto(campos);
    }

    void Descrever(Campos campos, Ocorrencia ocorrencia)
    {
        // The list's order becomes the order of the elements. The member is reached by reference
        // through icms_, which lets the same call fill the item in reading.
        for (const auto& [id, tag, membro, forma, rotulo] : campos) {
            switch (forma) {
            case Dinheiro: xml_.Dinheiro(id, tag, ocorrencia, icms_.*membro, rotulo); break;
            case Aliquota: xml_.Aliquota(id, tag, ocorrencia, icms_.*membro, rotulo); break;
            case AliquotaDeDuasCasas: xml_.Campo(tcDe2, id, tag, 1, 5, ocorrencia, icms_.*membro, rotulo); break;
            }
        }
    }

    const LeiauteNFe& xml_;
    TICMS& icms_;
};

} // namespace

// Reading does not look at the regime, since the group in the document tells what it is. In
// writing, ICMSDoSimples decides from the emitter's CRT and the item between the CSOSN and the CST
// groups.
void DescreverICMS(const LeiauteNFe& xml, TICMS& icms)
{
    GrupoICMS grupo(xml, icms);
    if (xml.Lendo())
        grupo.Ler();
    else if (ICMSDoSimples(xml.Nota.Emit.CRT, icms))
        grupo.EscreverSimplesNacional();
    else
        grupo.EscreverRegimeNormal();
}

} // namespace velvora::nfe
