#include "connectivity/bindings.h"
#include "connectivity/link/server_link.h"
#include "frame/bindings.h"

namespace tactics {

void DescribeLink(Registry& registry) {
    registry.Record<RecMsgData>("RecMsgData")
        .Field("Len", &RecMsgData::len)
        .Field("Mid", &RecMsgData::mid)
        .Field("Tag", &RecMsgData::tag)
        .Field("UserId", &RecMsgData::userId)
        .Field("Pb", &RecMsgData::pb);
    registry.Component<ClientSocket>("ClientSocket")
        .Property("ReceiveMessageData", &ClientSocket::ReceiveMessageData)
        .Method("AddConnect", &ClientSocket::AddConnect)
        .Method("SendBytesMessageToServer", &ClientSocket::SendBytesMessageToServer)
        .Method("AssembleBuffer", &ClientSocket::AssembleBuffer)
        .Method("GetListBuffer", &ClientSocket::GetListBuffer)
        .Method("OnClear", &ClientSocket::OnClear);
    DescribeManager<CMgrNet>(registry, "CMgrNet")
        .Field("ipType", &CMgrNet::ipType)
        .Field("HEARTBEAT_MID", &CMgrNet::HEARTBEAT_MID)
        .Method("ConnectServer", &CMgrNet::ConnectServer)
        .Method("RegisterReceive", &CMgrNet::RegisterReceive)
        .Method("SendReq", &CMgrNet::SendReq)
        .Method("OpenHeartbeat", &CMgrNet::OpenHeartbeat)
        .Method("FixedUpdate", &CMgrNet::StepHeartbeat)
        .Method("CloseSocket", &CMgrNet::CloseSocket)
        .Method("HttpGet", &CMgrNet::HttpGet)
        .Method("HttpPost", &CMgrNet::HttpPost)
        .Method("CreateLocalTime", &CMgrNet::CreateLocalTime)
        .Method("GetServerTime", &CMgrNet::GetServerTime)
        .Method("SetServerTime", &CMgrNet::SetServerTime)
        .Method("RegisterFocus", &CMgrNet::RegisterFocus)
        .Method("GetIsPlot", &CMgrNet::GetIsPlot)
        .Method("GetIsDevelopment", &CMgrNet::GetIsDevelopment)
        .Method("GetIpIndex", &CMgrNet::GetIpIndex)
        .Method("SetIpIndex", &CMgrNet::SetIpIndex)
        .Method("GetLocalVersion", &CMgrNet::GetLocalVersion);
}

}  // namespace tactics
